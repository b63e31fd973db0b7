/*
 * Declares the component that gives a draggable piece its sounds, sprites and awaitable drop
 * animations. The drag system calls the overridden interface methods, and the StartExecute ones
 * among them wrap the plain Execute methods with the clean-up that follows an animation.
 * Durations, offsets and sorting values come from the inherited DropAnimationSettings, while the
 * references to units and sounds are declared here.
 */
#pragma once
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnits.h"
#include "GameContents/kits/game_controller_base/AsyncDropAnimations.h"
#include "GameContents/kits/game_controller_base/DataAssets.h"
#include "GameContents/kits/game_controller_base/DropAnimationSettings.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"

namespace engine {
// A forward declaration is enough, as the event is only passed by reference here.
class PointerEventData;
}

namespace GameContents::OblasterCompany_coding_3f1286d3 {

class DirectionItemController;

// The awaitable drop animations of a canvas piece: each can be an animation unit or the
// built-in move; a tap on a placed piece frees its slot and flies it home.
class AnimationUnitsControllerAsync : public engine::Behaviour,
                                      public GameControllerKit::DropAnimationSettings,
                                      public GameControllerKit::IAsyncDropAnimations {
public:
    // Each may stay unset, in which case the matching Execute method plays its built-in tween.
    engine::Ref<AnimationUnit> rightAnimationUnit, wrongAnimationUnit, missAnimationUnit;
    // Chooses when a correct drop is noted with its slot: true before the animation, false after
    // it.
    bool executeRemoveCurrentObjectBeforeAction = false;
    GameControllerKit::ItemActionSoundsDataAsset itemActionSounds; // an unset asset plays nothing
    engine::Ref<DirectionItemController> directionItemController;
    // Runtime state, absent from Fields: written by a correct drop and read by a tap.
    engine::Ref<engine::Transform> _lastTarget;

    template <class V>
    void Fields(V& v)
    {
        v("rightAnimationUnit", rightAnimationUnit)("wrongAnimationUnit", wrongAnimationUnit)(
            "missAnimationUnit", missAnimationUnit)("executeRemoveCurrentObjectBeforeAction",
                                                    executeRemoveCurrentObjectBeforeAction)(
            "itemActionSounds", itemActionSounds);
        // Adds the inherited settings to the same visitor.
        DropAnimationFields(v);
        v("directionItemController", directionItemController);
    }

    void OnItemTouched() override;
    engine::Task<> OnBeginDrag(engine::PointerEventData& eventData) override;
    // Yields true only after a flight home, which the drag system takes as leave to make the piece
    // draggable again.
    engine::Task<bool> OnPointerClick(engine::PointerEventData& eventData) override;
    engine::Task<> StartExecuteRightActionAnimation(engine::Ref<engine::Transform> target) override;
    engine::Task<> StartExecuteWrongActionAnimation(engine::Vector3 originalPosition,
                                                    engine::Ref<engine::Transform> target) override;
    engine::Task<> StartExecuteMissActionAnimation(engine::Vector3 originalPosition) override;
    engine::Task<> ExecuteRightActionAnimation(engine::Ref<engine::Transform> target);
    engine::Task<> ExecuteWrongActionAnimation(engine::Vector3 originalPosition, engine::Ref<engine::Transform> target);
    engine::Task<> ExecuteMissActionAnimation(engine::Vector3 originalPosition);
    // The three StartExecute methods call this last, so an override runs after each kind of drop
    // unless the piece was destroyed meanwhile.
    virtual void ReturnSortingOrder();
    engine::Routine SpriteChangingCotask();

    void ActivateGetSound() const { itemActionSounds.PlayGet(); }
    void ActivateRightSound() const { itemActionSounds.PlayRight(); }
    void ActivateWrongSound() const { itemActionSounds.PlayWrong(); }
    void ActivateMissSound() const { itemActionSounds.PlayMiss(); }

private:
    void ShowActive() const;
    void ShowDisabled() const;
    // Kept so that a new tap can stop the sprite flash still running from the previous one.
    engine::RoutineHandle _cotask;
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
