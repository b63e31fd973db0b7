/*
 * Drives items that take several presses. Each press sets off the next effect, and the last one
 * starts a finale of sounds and an animation before the tap goes to the item's TapComponent. The
 * step brings each item to the centre and later sends it off to the left.
 */
#include "GameContents/toolkit/tap/SingleCenteredTapGame.h"

#include "GameContents/toolkit/tap/TapComponent.h"
#include "GameContents/toolkit/utilities/VectorExtension.h"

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

// One press per effect; this replaces the base class's image fade.
void SingleCenteredTapAction::InitAnimation() { pressTimes = int(actions.size()); }

void SingleCenteredTapAction::Click()
{
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ClickRoutine());
}

engine::Routine SingleCenteredTapAction::ClickRoutine()
{
    // Presses after the last one stop here, so the finale starts only once.
    if (currentAction >= pressTimes) co_return;
    if (auto* effect = actions[size_t(currentAction)].Get()) effect->Activate();
    // Counted before any wait, so a press during the finale already meets the guard above. With
    // three effects the count goes 1, 2, 3 and only the third press goes on.
    ++currentAction;
    if (currentAction < pressTimes) co_return;
    engine::Ref<SingleCenteredTapAction> self(this);
    // `secondClip` sounds first; `firstClip` follows after the pause, together with the animation.
    GameUtility::PlayAudioClip2D(Context(), secondClip);
    if (animationBeforeAnimation > 0)
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(animationBeforeAnimation)};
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
        // The tweens are started and not awaited, so the routine ends at once while the item is
        // still moving.
        engine::DOLocalMove(t, engine::Vector3::Zero(), animationDuration);
        engine::DOScale(t, loadSize, animationDuration);
    }
    co_return;
}

engine::Routine SingleCenteredTapGame::HideSingle()
{
    if (SingleCenteredTapAction* item = currentAction()) {
        engine::Transform* t = item->GetTransform();
        engine::DOLocalMove(t, engine::Vector3(-1500, 0, 0), animationDuration);
        engine::DOScale(t, hideSize, animationDuration);
    }
    co_return;
}

} // namespace GameContents::Toolkit
