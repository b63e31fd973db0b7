#pragma once
#include "GameContents/kits/game_controller_base/DropCallback.h"
#include "GameContents/kits/game_controller_base/DataAssets.h"
#include "GameContents/kits/game_controller_base/DropAnimationSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace engine {
class PointerEventData;
}

namespace GameContents::GameControllerKit {

// The drop animations of a world-space piece: it lands on its slot, rocks and flies back, or
// flies back; the piece is drawn above the rest while dragged.
class MoveAnimationControllerBase : public engine::Behaviour, public DropAnimationSettings {
public:
    bool JustClicked = false;
    bool executeRemoveCurrentObjectBeforeAction = false;
    bool resetParent = false;
    ItemActionSoundsDataAsset itemActionSounds; // an unset asset plays nothing
    engine::Ref<engine::Transform> targetTransform;
    std::vector<engine::Ref<engine::SpriteRenderer>> ChildSpriteRenderers;
    std::vector<int> OriginalSortingOrder;

    template <class V>
    void Fields(V& v)
    {
        v("executeRemoveCurrentObjectBeforeAction", executeRemoveCurrentObjectBeforeAction)("resetParent", resetParent)(
            "itemActionSounds", itemActionSounds)("targetTransform", targetTransform);
        DropAnimationFields(v);
    }

    virtual void OnBeginDrag(engine::PointerEventData& eventData);
    virtual bool IsAllowDrag(engine::PointerEventData&) { return true; }
    virtual void ExecuteRightActionAnimation(engine::Transform* target, DropCallback callback);
    virtual void ExecuteWrongActionAnimation(engine::Vector3 originalPosition, engine::Transform* target,
                                             DropCallback callback);
    virtual void ExecuteMissActionAnimation(engine::Vector3 originalPosition, DropCallback callback);
    virtual void ReturnSortingOrder();

    void StartExecuteRightActionAnimation(engine::Transform* target, DropCallback callback);
    void StartExecuteWrongActionAnimation(engine::Vector3 originalPosition, engine::Transform* target,
                                          DropCallback callback);
    void StartExecuteMissActionAnimation(engine::Vector3 originalPosition, DropCallback callback);
    void SubscribeCallbacks(DropCallback& callback);

    void ActivateGetSound() const { itemActionSounds.PlayGet(); }
    void ActivateRightSound() const { itemActionSounds.PlayRight(); }
    void ActivateWrongSound() const { itemActionSounds.PlayWrong(); }
    void ActivateMissSound() const { itemActionSounds.PlayMiss(); }

protected:
    void Awake() override;
};

// The slot bookkeeping of a landing: the slot holds the piece and the game hears of it.
void NoteLanding(engine::Transform* slot, engine::SceneObject* piece);

} // namespace GameContents::GameControllerKit
