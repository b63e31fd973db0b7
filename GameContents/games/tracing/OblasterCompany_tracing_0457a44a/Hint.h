#pragma once
#include "GameContents/kits/tap_kit/Hint.h"

#include "engine/core/Vector.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::OblasterCompany_tracing_0457a44a {

// The arrow game's hand: it shows the path by following the remaining arrow parts, or taps a
// target; it fades out in 0.3 s and its Stop sets empty animations.
class Hint : public TapKit::Hint {
public:
    static constexpr float kPerPoint = 0.2f;
    static constexpr float kWait = 0.3f;
    static constexpr float kMove = 0.3f;

    explicit Hint(engine::SkeletonGraphic* cursor);

    using TapKit::Hint::Show;
    // Shown at `start` (fading in over 0.2 s) with "tap"; `tapped` runs when "tap" completes.
    void PrepareHint(engine::Vector3 start, std::function<void()> tapped);
    // Taps at the first remaining part and follows all of them, then releases.
    void PathHint(engine::Transform* pathParent);
    // Taps at `position`, waits, moves there and releases.
    void Show(engine::Vector3 position);
    void Move(engine::Vector3 position);
    // The points the last path hint followed.
    const std::vector<engine::Vector3>& LastPath() const { return _lastPath; }

private:
    std::vector<engine::Vector3> _lastPath;
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
