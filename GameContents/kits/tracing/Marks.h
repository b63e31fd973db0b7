#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"

namespace GameContents::Tracing {

// The slot at a step's end and the base of the drop mark: grows in, shrinks away.
class Mark : public TapKit::Entity {
public:
    explicit Mark(engine::SceneObject* view) : Entity(view) {}

    // Shown at `position`, acting while it grows from nothing over `duration` (out-back).
    void Appear(engine::Vector3 position, float duration);
    // Shrinks to nothing over `duration` (in-back), then hides.
    void Disappear(float duration) override;
};

// The mark the child drags: its first child the fill image, its second the rim.
class DropMark : public Mark {
public:
    DropMark(engine::SceneObject* view, engine::AudioClipPtr tapSound) : Mark(view), _tapSound(std::move(tapSound)) {}

    // The tap sound and a small pop.
    void TapHandler();
    void Dye(engine::Color fill, engine::Color rim);
    void Destroy() override;

private:
    engine::Sequence _sequence;
    engine::AudioClipPtr _tapSound;
};

} // namespace GameContents::Tracing
