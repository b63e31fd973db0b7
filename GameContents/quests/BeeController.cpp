#include "GameContents/quests/BeeController.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Quests {

void BeeController::ClickBee()
{
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

// Presses reach the bee only while its group blocks rays; without a group it always takes them.
void BeeController::OnPointerClick(engine::PointerEventData&)
{
    OutBee();
    if (auto* channel = _profile->channels.OnFlyBee) channel->Invoke();
}

void BeeController::OutBee()
{
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
    engine::DORotate(GetTransform(), {0, 0, 180}, 1.0f);
    if (auto* source = audioSource.Get()) source->PlayOneShot(outBee);
}

} // namespace GameContents::Quests
