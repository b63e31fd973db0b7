/*
 * Drives a counting scene from the task voice to the finish event. Start plays the task, and
 * Update waits for the voice to end, then opens the taps once and schedules the first hint. The
 * tap classes raise progress themselves and call back for the numeral, the word timer, the hint
 * list and Complete. When progress meets the target, Complete starts the ending routine, which
 * waits for the last sounds, plays the closing voice and triggers the finish.
 */
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/TapCountController.h"

#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/CountedTap.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/NumberName.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_counting_97ac2683 {

using CountingKit::LengthOf;

namespace {
void FadeImage(engine::Image* image, float alpha)
{
    if (image) engine::DOFade(image, alpha, 0.25f);
}
engine::Image* ImageOf(const engine::Ref<engine::Transform>& t)
{
    return t ? t->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}
} // namespace

void TapCountController::Awake()
{
    if (megaPhoneController) megaPhoneController->RemoveListener();
}

void TapCountController::Start()
{
    auto* sound = soundController.Get();
    auto* megaphone = megaPhoneController.Get();
    if (!sound || !megaphone) {
        engine::Log::Warning("[" + (row ? row->controller : std::string("TapCountController")) +
                             "] needs its voice player and megaphone handler");
        // Only the task voice is lost here: Update tests both references itself and still opens
        // the taps.
        return;
    }
    if (row && row->oneTaskVoice()) {
        sound->PlayVoice(0);
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->RepeatTask();
        return;
    }
    megaphone->RepeatTask();
    sound->PlayFirstTask(0);
    megaphone->ShowMegaphoneIconFirstTime();
}

void TapCountController::Update()
{
    // Polls each frame until the voice falls silent; isIntroPlayed then keeps the steps below from
    // running again.
    if (isIntroPlayed || (soundController && soundController->VoicePlaying())) return;
    if (megaPhoneController) megaPhoneController->SetIsFirstRun(false);
    const bool oneVoice = row && row->oneTaskVoice();
    if (!oneVoice && soundController) soundController->PlayVoice(1);
    MakeInteractable();
    // The flag is a loaded field in nail scenes, so it is opened here whatever value the scene
    // gave it.
    if (row && row->effect == CountEffect::Nail) isClickable = true;
    isIntroPlayed = true;
    if (oneVoice && megaPhoneController) megaPhoneController->ShowReplayTask();
    StartRoutine(InitHint());
}

void TapCountController::MakeInteractable()
{
    for (auto& obj : objects)
        if (obj)
            if (auto* tap = obj->GetComponent<CountedTap>()) tap->MakeInteractable();
}

// Holds the first hint back for the length of the current voice clip, so it does not run over the
// task being spoken.
engine::Routine TapCountController::InitHint()
{
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->CurrentVoiceClip()) : 0.0f};
    InitHelper();
}

void TapCountController::StopHint()
{
    if (hintController) hintController->StopHint();
}

// Called after the intro, after counts and again by the hint's own callback, so each round draws a
// new object. Once the game has ended it stops the hint, which breaks that loop.
void TapCountController::InitHelper()
{
    if (isGameEnded) {
        StopHint();
        return;
    }
    // No hint while the first object of the list is itself switched off.
    if (!objects.empty() && objects[0] && objects[0]->ActiveSelf()) HintValidator(objects);
}

// The list must not be empty, which InitHelper has checked. If a null entry is drawn, no hint
// starts this round.
void TapCountController::HintValidator(const Objects& list)
{
    const int j = CountingKit::Draw(int(list.size()));
    if (!hintController || !list[size_t(j)]) return;
    hintController->StartHint(list[size_t(j)]->GetTransform()->Position(), [this] { InitHelper(); });
}

void TapCountController::RemoveObject(engine::SceneObject* obj)
{
    std::erase_if(objects, [obj](const engine::Ref<engine::SceneObject>& o) { return o.Get() == obj; });
}

// Takes the count from 1 while the images are indexed from 0: for 5 it fades out image 3 and fades
// in image 4. An n outside the list logs a warning, and the lookup returns null for the missing
// image.
void TapCountController::ChangeNumberImage(int n)
{
    auto at = [&](int index) -> engine::Image* {
        if (index < 0 || index >= int(numberImages.size())) return nullptr;
        return numberImages[size_t(index)].Get();
    };
    if (n < 1 || n > int(numberImages.size())) {
        engine::Log::Warning("[" + (row ? row->controller : std::string("TapCountController")) +
                             "] no numeral image for " + std::to_string(n));
    }
    if (isItFirst) {
        isItFirst = false;
    } else {
        FadeImage(at(n - 2), 0); // an empty entry is skipped
    }
    FadeImage(at(n - 1), 1);
}

engine::Routine TapCountController::WaitForCompletionNumber()
{
    isBlockedButton = true;
    // Reads progress as the index of the word about to play, so callers start this routine before
    // raising it: on the first tap it measures word 0.
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Numbers(), progress) : 0.0f};
    isBlockedButton = false;
}

void TapCountController::Complete()
{
    // Called after every count, and the exact match lets the ending start once, not again for a
    // count beyond the target. Without a row the target is 0, which a raised count never equals.
    if (progress != Target()) return;
    if (megaPhoneController) megaPhoneController->OnlyHideReplayTask();
    StopHint();
    StartRoutine(WaitForComplimentToFinish());
}

engine::Routine TapCountController::BeforeClosingVoice()
{
    auto* sound = soundController.Get();
    const CountEffect effect = row ? row->effect : CountEffect::Apple;
    if (effect == CountEffect::Feather) {
        // Index 16 is the seventeenth number word. The pillow closes after it, and the next wait
        // covers the sound LastPilow starts.
        co_await engine::WaitForSeconds{sound ? LengthOf(sound->Numbers(), 16) : 0.0f};
        LastPilow();
        co_await engine::WaitForSeconds{sound ? LengthOf(sound->Sounds(), 1) : 0.0f};
    } else if (effect == CountEffect::Nail) {
        co_await engine::WaitForSeconds{sound ? LengthOf(sound->Sounds(), 1) : 0.0f};
        TurnOffHand();
    } else {
        // Lets the last number word finish: a target of 20 waits for index 19.
        co_await engine::WaitForSeconds{sound ? LengthOf(sound->Numbers(), Target() - 1) : 0.0f};
    }
}

engine::Routine TapCountController::WaitForComplimentToFinish()
{
    const bool balloons = row && row->effect == CountEffect::Baloon;
    // The balloon scene marks its end only when the last balloon has risen, so a hint can restart
    // after Complete stopped it; the stops are repeated between the waits for that reason.
    if (balloons) StopHint();
    co_await BeforeClosingVoice();
    const int closing = row ? row->ClosingVoice() : 2;
    if (soundController) soundController->PlayLastTask(closing);
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Voices(), closing) : 0.0f};
    if (balloons) StopHint();
    GameEventManager::TriggerFinish();
    if (balloons) StopHint();
}

// The open pillow and its front fade out while the closed one fades in over the same second; a
// missing part is skipped.
void TapCountController::LastPilow()
{
    if (soundController) soundController->PlaySound(1);
    if (auto* image = ImageOf(openPilow)) engine::DOFade(image, 0.0f, 1.0f);
    if (auto* image = ImageOf(front)) engine::DOFade(image, 0.0f, 1.0f);
    if (auto* image = ImageOf(closedPilow)) engine::DOFade(image, 1.0f, 1.0f);
}

void TapCountController::TurnOffHand()
{
    if (auto* rig = rigVisual.Get()) {
        rig->GetSceneObject()->SetActive(true);
        rig->SetFreeze(false);
    }
    if (leftHand) leftHand->GetSceneObject()->SetActive(false);
    if (rightHand) rightHand->GetSceneObject()->SetActive(false);
}

void TapCountController::CheckClickable()
{
    isClickable = false;
    StartRoutine(SetClickableToTrue());
}

// Only opens the gate, so the caller has to close it first. Nails use the default 2 s, balloons
// pass 1 s.
engine::Routine TapCountController::SetClickableToTrue(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    isClickable = true;
}

} // namespace GameContents::TaskelCompany_counting_97ac2683
