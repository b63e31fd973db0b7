/*
 * Takes a centred item from its entry to its departure. LoadSingle() shows the current item and
 * moves it to the centre; each press then runs ClickRoutine(), which plays one effect until the
 * last, followed by the finale. After the finale the item's TapComponent gets the one real tap,
 * and the step answers it with HideSingle() and the next item.
 */
#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"

#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Toolkit {

void RigboneOnceAction::Awake()
{
    if (!rigVisual) rigVisual = GetComponent<engine::SkeletonGraphic>();
}

void RigboneOnceAction::Activate()
{
    GameUtility::PlayAudioClip2D(Context(), clip);
    GameUtility::SetAnimationWithTrack(Context(), rigVisual.Get(), animation, trackIndex, looping);
}

void SingleCenteredTapAction::Awake()
{
    if (!rigVisual) rigVisual = GetComponent<engine::SkeletonGraphic>();
}

// The step calls this while it sets the item up, so effects added later would not raise the number
// of presses.
void SingleCenteredTapAction::InitAnimation() { pressTimes = int(actions.size()); }

void SingleCenteredTapAction::Click()
{
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ClickRoutine());
}

engine::Routine SingleCenteredTapAction::ClickRoutine()
{
    if (actions.empty()) {
        // Without effects the item would never complete and its step would hang: the first
        // press goes straight to the reaction.
        if (_reacted) co_return;
        engine::Log::Warning("SingleCenteredTapAction \"" + Name() + "\": no effects; a press completes the item");
        _reacted = true;
    } else {
        // With three effects, presses one and two end below after their effect, the third goes on
        // to the finale, and later ones stop here. An unset effect still uses up its press.
        if (currentAction >= pressTimes) co_return;
        if (auto* effect = actions[size_t(currentAction)].Get()) effect->Activate();
        ++currentAction;
        if (currentAction < pressTimes) co_return;
    }
    engine::Ref<SingleCenteredTapAction> self(this);
    ModuleContext& context = Context();
    if (context.Profile().tap.reactionClipThroughQueue) {
        context.voice.ActionClearQueue.Raise();
        context.voice.ActionPlaySpecialCompliment.Raise(secondClip, false, nullptr);
    } else {
        GameUtility::PlayAudioClip2D(context, secondClip);
    }
    if (animationBeforeAnimation > 0)
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(animationBeforeAnimation)};
    // The item can be destroyed during a wait, so the reference is tested before a member is
    // touched again.
    if (!self) co_return;
    GameUtility::PlayAudioClip2D(Context(), firstClip);
    GameUtility::SetAnimationWithTrack(Context(), rigVisual.Get(), animation, 0, false);
    if (animationTime > 0) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(animationTime)};
    if (!self) co_return;
    if (auto* tap = GetComponent<TapComponent>()) tap->Click();
}

engine::Routine SingleCenteredTapGame::LoadSingle()
{
    if (SingleCenteredTapAction* item = currentAction()) {
        item->GetSceneObject()->SetActive(true);
        engine::Transform* t = item->GetTransform();
        engine::DOLocalMove(t, engine::Vector3(0, Context().Profile().tap.centredRestY, 0), animationDuration);
        engine::DOScale(t, loadSize, animationDuration);
    }
    co_return;
}

engine::Routine SingleCenteredTapGame::HideSingle()
{
    // This reads the step's current item, so it has to run before Next() moves the position on;
    // otherwise the incoming item would be sent away.
    if (SingleCenteredTapAction* item = currentAction()) {
        engine::Transform* t = item->GetTransform();
        engine::DOLocalMove(t, engine::Vector3(-1500, 0, 0), animationDuration);
        engine::DOScale(t, hideSize, animationDuration);
    }
    co_return;
}

} // namespace GameContents::Toolkit
