#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>

namespace engine {
class SkeletonGraphic;
}

namespace GameContents::SortByAmountKit {

class GameController;

// The third type's press on an item: a press that hits this item's own object makes the
// item of the game's row on it current, unless it is blocked or on its way into a box.
class ItemDrag : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<GameController> gameController;

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

// Hides a skeleton's shadow: the slot `_shadowSlot` shows `_shadowAttachment` only when asked.
class DisableShadow : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _animation;
    std::string _shadowSlot;
    std::string _shadowAttachment;

    template <class V>
    void Fields(V& v)
    {
        v("_animation", _animation)("_shadowSlot", _shadowSlot)("_shadowAttachment", _shadowAttachment);
    }

    void SetShadowActive(bool active);

protected:
    void Start() override { SetShadowActive(false); }
};

} // namespace GameContents::SortByAmountKit
