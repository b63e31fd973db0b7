#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::OblasterCompany_tracing_0457a44a {

class Item;

// The path of arrow parts the character follows, with its wave: yellow runs along the parts
// from the first remaining one, a part every 0.2 s; half-way a white wave follows; when the white
// one has passed the end the yellow one starts again 0.5 s later.
class ArrowLine {
public:
    static constexpr float kStep = 0.2f;
    static constexpr float kTint = 0.3f;
    static constexpr float kRestart = 0.5f;

    explicit ArrowLine(engine::SceneObject* container);
    ~ArrowLine();
    ArrowLine(const ArrowLine&) = delete;
    ArrowLine& operator=(const ArrowLine&) = delete;

    engine::Transform* Parent() const;

    void Dye();
    void Fade();
    // Stops the wave and whitens every part; false while the path is inactive.
    bool Decolor();
    // The distance from the current part to `item`, and the part's position; 0 and the origin
    // without one.
    float GetDistanceCurrentPart(const Item& item, engine::Vector3& position) const;
    // Takes the first part: the last one at any place, else when `position` is near the second.
    void CheckAndRemove(engine::Vector3 position, const engine::AudioClipPtr& sound);
    void RemovePart(engine::SceneObject* part);
    void Hide();
    void Empty();
    void Destroy();

    // For the game and its tests.
    engine::SceneObject* CurrentPart() const { return currentPart.Get(); }
    std::vector<engine::SceneObject*> Parts() const;
    int ColorIndex() const { return _colorIndex; }
    int FadeIndex() const { return _fadeIndex; }
    int LimitIndex() const { return _limitIndex; }
    engine::Color DyeColor() const { return _color; }

private:
    engine::SceneObject* PartAt(int index) const;
    static void TintPart(engine::SceneObject* part, engine::Color colour);
    static void KillPart(engine::SceneObject* part);

    engine::Ref<engine::SceneObject> _container;
    int _colorIndex = 0;
    int _fadeIndex = 0;
    int _limitIndex = 0;
    // Above 1 on purpose: the interface clamps it, so it shows as opaque yellow.
    engine::Color _color{255, 255, 0, 1};
    engine::Sequence _dyeSequence;
    engine::Sequence _fadeSequence;
    // The white wave starts only once a yellow one has run.
    bool _dyeMade = false;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> _parts;
    engine::Ref<engine::SceneObject> currentPart;
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
