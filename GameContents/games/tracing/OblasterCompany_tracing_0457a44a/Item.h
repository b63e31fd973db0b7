#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/tween/Sequence.h"

#include <functional>

namespace GameContents::OblasterCompany_tracing_0457a44a {

// The dragged character and the finish: shown from the start, moved linearly in 0.4 s.
class Item : public TapKit::Entity {
public:
    explicit Item(engine::SceneObject* view);
    ~Item() override;

    void Withdraw() override;
    void Destroy() override;
    // The pixel size of the view's sprite (0 without one).
    float Width() const override;
    float Height() const override;

    // Rocks to ±10 degrees and back for ever, the first swing to −10.
    void Sway();
    // Pulses to 0.97 and 1.03 for ever, the first step to 0.97.
    void Zoom();
    // Flies to `position` (1.9 s, in-back), then `callback`.
    void Launch(engine::Vector3 position, std::function<void()> callback);
    // The image clears in 0.2 s, then `callback`.
    void Hide(std::function<void()> callback);

private:
    engine::Sequence _sequence;
    float _direction = 1;
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
