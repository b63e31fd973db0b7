#pragma once
#include "GameContents/kits/catch_base/Settings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}

namespace GameContents::CatchBase {

class ParticleController;

// An item on its way: its picture pulsing, its entry kept for the catch.
class Item : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageItem;
    engine::Ref<ParticleController> particleController;
    ItemData _data;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Sequence _animation;

    template <class V>
    void Fields(V& v)
    {
        v("imageItem", imageItem)("particleController", particleController);
    }

    const ItemData& Data() const { return _data; }
    // Shows the entry's picture; the looping pulse starts only when `pulse` is set.
    void Init(const ItemData& data, bool pulse = true);
    void CreateParticle();

protected:
    void OnDestroy() override;
};

// The play area: a tap on it and every move of a drag begun on it raise Position with the
// pointer's screen position. A lane of the race form hears taps only and can blink a warning.
class TapZone : public engine::Behaviour, public engine::IDragHandler, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> pulse;
    bool tapsOnly = false;

    template <class V>
    void Fields(V& v)
    {
        v("pulse", pulse)("tapsOnly", tapsOnly);
    }

    engine::EventAccessor<engine::Vector2> Position() { return engine::EventAccessor(_position); }
    // Blinks `sprite` three times on the warning image over `duration`; it stays, transparent.
    void Pulse(const std::shared_ptr<engine::Sprite>& sprite, float duration);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::Event<engine::Vector2> _position;
};

} // namespace GameContents::CatchBase
