/*
 * Drives a find-the-objects round from its opening voice to the finish event. Start speaks and
 * slides the shelf in; in the farm design Update then waits for that voice to end before it opens
 * the objects to taps. After that the round advances through taps: an object raises the progress,
 * calls Complete and starts InitHint again. The fifth find starts a chain of routines that waits,
 * slides the shelf out, plays the closing clip if there is one and triggers finish.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanController.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanTap.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TaskelCompany_puzzles_b25aabac {

void OceanController::Awake()
{
    // Register sets the kit up in the ocean form for both designs, so the form is corrected here,
    // before Start plays the first voice.
    const auto form = design == SceneDesign::Ocean ? CountingKit::KitForm::Ocean : CountingKit::KitForm::Farm;
    if (auto* sound = soundController.Get()) sound->form = form;
    if (auto* megaphone = megaphoneController.Get()) {
        megaphone->form = form;
        megaphone->RemoveListener();
        // The farm stays in its first run until Update sees the opening voice end.
        if (design == SceneDesign::Ocean) megaphone->SetIsFirstRun(false);
    }
}

float OceanController::VoiceLength(int index) const
{
    return soundController ? CountingKit::LengthOf(soundController->Voices(), index) : 0.0f;
}

void OceanController::Start()
{
    auto* sound = soundController.Get();
    // Holds one entry per compliment clip. Only its size is ever read, as the count of clips still
    // to draw, so it must shrink together with the sound controller's list.
    tempComplimentList.clear();
    const int compliments = sound ? int(sound->Compliments().size()) : 0;
    for (int i = 0; i < compliments; ++i) tempComplimentList.push_back(i);
    if (compliments == 0)
        engine::Log::Warning("[" + GetSceneObject()->Name() +
                             "] no compliments: found objects are not praised and the shelf leaves at once");
    auto* megaphone = megaphoneController.Get();
    if (design == SceneDesign::Ocean) {
        if (sound) sound->PlayVoice(0);
        if (megaphone) megaphone->RepeatTask();
        StartRoutine(MoveShelf(1, 1));
        StartRoutine(InitHint(VoiceLength(0)));
        return;
    }
    if (sound) sound->PlayTaskWithoutMegaphoneInvolvement(1);
    if (megaphone) {
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->RepeatTask();
    }
    StartRoutine(MoveShelf(1, 1));
}

void OceanController::Update()
{
    if (design != SceneDesign::Farm || isIntroPlayed) return;
    auto* sound = soundController.Get();
    // Without a sound controller there is nothing to wait for, and the objects open on the first
    // Update.
    if (sound && sound->VoicePlaying()) return;
    if (auto* megaphone = megaphoneController.Get()) megaphone->SetIsFirstRun(false);
    if (sound) sound->PlayFarmVoice(0);
    isIntroPlayed = true;
    StartRoutine(InitHint(VoiceLength(0)));
    MakeInteractable();
}

void OceanController::MakeInteractable()
{
    for (auto& item : items) {
        if (!item) continue;
        item->SetEnabled(true);
        item->SetInteractable(true);
    }
}

void OceanController::Complete()
{
    // Relies on the caller having raised the progress first: 1 to 4 only praise, 5 also ends the
    // round, and any other value does nothing.
    if (progress >= 1 && progress < kObjects) {
        RandomizeCompliments();
        return;
    }
    if (progress != kObjects) return;
    // The kit's form leaves the marks each scene needs: the ocean's button may come back with
    // the closing sound's events, the farm's closing voice shows neither.
    if (auto* megaphone = megaphoneController.Get()) megaphone->HideRepetition();
    auto* sound = soundController.Get();
    // Measured before RandomizeCompliments, which may erase this clip. The wait follows the first
    // clip still listed, not the one drawn: with 0.6 s listed first and a 0.4 s clip drawn, the
    // shelf still waits 0.6 s.
    const float wait = sound && !sound->Compliments().empty() ? CountingKit::LengthOf(sound->Compliments()[0]) : 0.0f;
    StartRoutine(MoveShelf(0, wait));
    RandomizeCompliments();
}

void OceanController::RandomizeCompliments()
{
    auto* sound = soundController.Get();
    if (!sound || sound->Compliments().empty()) return;
    // The last clip is kept and repeats. Five clips are drawn from 5, 4, 3 and 2 entries, and the
    // fifth find plays the one left.
    if (tempComplimentList.size() < 2) {
        sound->PlayCompliment(0);
        return;
    }
    const int r = engine::Random::Range(0, int(tempComplimentList.size()));
    // Played before the erase, while r still points at the drawn clip.
    sound->PlayCompliment(r);
    auto& compliments = sound->Compliments();
    if (r < int(compliments.size())) compliments.erase(compliments.begin() + r);
    tempComplimentList.erase(tempComplimentList.begin() + r);
}

// Waits for the given time, then 1 brings the shelf in and 0 takes it out and closes the round;
// other values only wait.
engine::Routine OceanController::MoveShelf(int shelfMove, float time)
{
    co_await engine::WaitForSeconds{time};
    auto* t = shelf.Get();
    if (shelfMove == 1) {
        if (auto* sound = soundController.Get()) sound->PlaySound(0);
        if (t) engine::DOLocalMove(t, {0, kShelfIn, 0}, kShelfMove).SetLink(GetSceneObject());
        co_return;
    }
    if (shelfMove != 0) co_return;
    // Awaited so that the closing clip and finish come after the shelf has left. A scene without a
    // shelf goes straight on to them.
    if (t) co_await engine::DOLocalMove(t, {0, kShelfOut, 0}, kShelfMove).SetLink(GetSceneObject()).WaitForCompletion();
    if (design == SceneDesign::Farm) {
        StartRoutine(WaitForEnd());
        co_return;
    }
    auto* sound = soundController.Get();
    const engine::AudioClipPtr outro = sound ? sound->FinalOutroSound() : nullptr;
    if (!outro) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    sound->PlaySound(outro);
    co_await engine::WaitForSeconds{CountingKit::LengthOf(outro)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerFinish();
}

// The finish is timed by the length of voice 2, which counts as 0 without a sound controller.
engine::Routine OceanController::WaitForEnd()
{
    if (auto* sound = soundController.Get()) sound->PlayFarmVoice(2);
    co_await engine::WaitForSeconds{VoiceLength(2)};
    GameEventManager::TriggerFinish();
}

engine::Routine OceanController::InitHint(float delayTime)
{
    co_await engine::WaitForSeconds{delayTime};
    // Tested after the delay, because objects may be found during it. After the fifth find 5 <= 4
    // fails and no hint is armed.
    if (progress <= kObjects - 1) HintValidator();
}

// Handed to StartHint as its callback. It picks afresh, so an object found since the last pick is
// no longer a target.
void OceanController::InitHelper()
{
    if (progress <= kObjects - 1) HintValidator();
}

void OceanController::HintValidator()
{
    auto* hint = hintController.Get();
    if (!hint) return;
    std::vector<OceanTap*> left;
    for (auto& item : items)
        if (item && !item->IsPressed()) left.push_back(item.Get());
    if (left.empty()) return;
    // The upper bound has to be exclusive for this index: two objects left must give 0 or 1.
    auto* pick = left.size() >= 2 ? left[size_t(engine::Random::Range(0, int(left.size())))] : left[0];
    hint->StartHint(pick->GetTransform()->Position(), [this] { InitHelper(); });
}

} // namespace GameContents::TaskelCompany_puzzles_b25aabac
