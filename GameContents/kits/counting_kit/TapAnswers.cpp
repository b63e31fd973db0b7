/*
 * Gives a tapped object its wrong-answer wiggle and times a voice with the megaphone shown over
 * it, each calling back at its end.
 */
#include "GameContents/kits/counting_kit/TapAnswers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CountingKit {

void WrongWiggle(engine::Transform* target, engine::Vector3 rotateOffset, engine::SceneObject* link,
                 std::function<void()> ended)
{
    // The callback still runs without a target, so a game waiting on it goes on.
    if (!target) {
        if (ended) ended();
        return;
    }
    // Kept out of the sequence so that the growth runs together with the first turn.
    engine::DOScale(target, 1.2f, 0.1f).SetLink(link);
    auto sequence = engine::Sequence::Create();
    // The middle swing covers twice the angle, from +10 to -10 degrees for an offset of 10, hence
    // twice the time. The steps add up to 0.5 seconds, after which `ended` runs.
    sequence.Append(engine::DOLocalRotate(target, rotateOffset, 0.1f))
        .Append(engine::DOLocalRotate(target, rotateOffset * -1.0f, 0.2f))
        .Append(engine::DOLocalRotate(target, {0, 0, 0}, 0.1f))
        .Append(engine::DOScale(target, 1.0f, 0.1f));
    if (ended) sequence.AppendCallback(std::move(ended));
    sequence.SetLink(link);
}

engine::Routine VoiceRoutine(float seconds, bool showMegafone, std::function<void()> then)
{
    if (showMegafone) {
        GameEventManager::TriggerShowIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
    }
    co_await engine::WaitForSeconds{seconds};
    if (showMegafone) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    }
    // Runs last, so anything it shows or hides comes after the button's return.
    if (then) then();
}

} // namespace GameContents::CountingKit
