/*
 * Shows a hamster rolling in front of a thing and behind it, then runs picture rounds that ask
 * about both. DirectionHamsterGame moves from step to step on the teacher's audio event, and after
 * the first round on each round's OnRoundEnded. Inside a round, PlayAudio raises OnAudioEnded when
 * a line is over, and whichever method is listening at that moment is the next step. A step
 * therefore has to leave the event before the following line ends.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HamsterLesson.h"

#include "GameContents/kits/lantorix_kit/Wiggle.h"
#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"
#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

using PresentedLessonKit::DirectionSfxPlayer;
using PresentedLessonKit::Sfx;

// ---------------------------------------------------------------- the hamster

void HamsterAnimationState::Eating()
{
    PresentedLessonKit::PlayRebuilt(animator.Get(), eating, true);
    Sfx(&DirectionSfxPlayer::Eating);
}

// Only track 1 is cleared and set, so the eating on track 0 keeps running beneath. Without a rig
// or its state nothing is played.
void HamsterAnimationState::PlayAnimation(const std::string& animName, bool loop)
{
    auto* rig = animator.Get();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) return;
    state->ClearTrack(1);
    PresentedLessonKit::SetTrack(rig, 1, animName, loop);
}

// The completion event is for other listeners: DirectionHamsterGame moves on by the teacher's
// audio, not by OnFrontEnded or OnBehindEnded.
void HamsterAnimationState::Front()
{
    PlayAnimation(front, false);
    engine::Ref<HamsterAnimationState> self = this;
    PresentedLessonKit::WhenRigCompletes(animator.Get(), [self] {
        if (auto* h = self.Get()) h->OnFrontEnded.Raise();
    });
}

void HamsterAnimationState::Behind()
{
    PlayAnimation(behind, false);
    engine::Ref<HamsterAnimationState> self = this;
    PresentedLessonKit::WhenRigCompletes(animator.Get(), [self] {
        if (auto* h = self.Get()) h->OnBehindEnded.Raise();
    });
}

void HamsterAnimationState::Show()
{
    if (animator) engine::DOFade(animator, 1.0f, 0.5f);
    Eating();
}

void HamsterAnimationState::Hide()
{
    if (animator) engine::DOFade(animator, 0.0f, 0.5f);
}

// Unlike Behind, this raises no OnBehindEnded after the roll.
engine::Routine HamsterAnimationState::StartBehind()
{
    co_await engine::WaitForSeconds{2.5f};
    PlayAnimation(behind, false);
}

// ---------------------------------------------------------------- a picture round

void MiniGameRound::Start()
{
    if (auto* b = frontButton.Get()) b->OnClick().AddListener(this, &MiniGameRound::OnFront);
    if (auto* b = behindButton.Get()) b->OnClick().AddListener(this, &MiniGameRound::OnBehind);
    PlayFront();
}

void MiniGameRound::OnDestroy()
{
    _repeatFrontTask.Unsubscribe();
    _repeatBehindTask.Unsubscribe();
}

// Callers add their listener after StartRoutine, so OnAudioEnded must not be raised within that
// call. With a null clip the single yield ensures this; otherwise the event would pass before the
// next step listens, and the round would stop there.
engine::Routine MiniGameRound::PlayAudio(engine::AudioClipPtr audioClip)
{
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
    else co_yield nullptr; // a missing line still ends in a later frame
    while (audioSource && audioSource->IsPlaying()) co_yield nullptr;
    OnAudioEnded.Raise();
}

void MiniGameRound::SetButtons(bool on)
{
    if (auto* b = frontButton.Get()) b->SetInteractable(on);
    if (auto* b = behindButton.Get()) b->SetInteractable(on);
}

// Without a button the hand stays where it is but is still activated.
void MiniGameRound::PointAt(engine::Button* button)
{
    auto* hand = helper.Get();
    if (!hand) return;
    if (button) hand->GetTransform()->SetPosition(button->GetTransform()->Position());
    hand->Activate();
}

// The buttons stay off until ShowRepeat1, so the question is heard before it can be answered.
void MiniGameRound::PlayFront()
{
    PointAt(frontButton.Get());
    DeactivateButtons();
    if (audioSource) audioSource->Stop();
    StartRoutine(PlayAudio(frontAudio));
    OnAudioEnded.Add(this, &MiniGameRound::ShowRepeat1);
}

// The buttons are already off here, since CheckPicture switched them off at the right answer to
// the front question.
void MiniGameRound::PlayBehind()
{
    OnAudioEnded.Remove(this, &MiniGameRound::PlayBehind);
    PointAt(behindButton.Get());
    if (audioSource) audioSource->Stop();
    StartRoutine(PlayAudio(behindAudio));
    OnAudioEnded.Add(this, &MiniGameRound::ShowRepeat2);
}

// Does nothing while a line is playing or the round is switched off, so a repeat cannot talk over
// the current line.
void MiniGameRound::FrontTask()
{
    if (!GetSceneObject()->ActiveInHierarchy() || (audioSource && audioSource->IsPlaying())) return;
    StartRoutine(PlayAudio(frontAudio));
}

void MiniGameRound::BehindTask()
{
    if (!GetSceneObject()->ActiveInHierarchy() || (audioSource && audioSource->IsPlaying())) return;
    StartRoutine(PlayAudio(behindAudio));
}

void MiniGameRound::ShowRepeat1()
{
    OnAudioEnded.Remove(this, &MiniGameRound::ShowRepeat1);
    ActivateButtons();
    GameEventManager::TriggerShowButtonRepetition();
    _repeatFrontTask.Subscribe();
}

void MiniGameRound::ShowRepeat2()
{
    OnAudioEnded.Remove(this, &MiniGameRound::ShowRepeat2);
    ActivateButtons();
    GameEventManager::TriggerShowButtonRepetition();
    _repeatBehindTask.Subscribe();
}

void MiniGameRound::HideRepeat1()
{
    _repeatFrontTask.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

void MiniGameRound::HideRepeat2()
{
    _repeatBehindTask.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

// Compares the picture pressed (0 front, 1 behind) with the question being asked, currentId. A
// wrong press keeps the question open; a right one plays the praise and queues the next step.
// Pressing front at currentId 0 plays compliments[0], makes currentId 1 and queues PlayBehind.
// Pressing behind then plays compliments[1], makes currentId 2 and queues RoundDone.
void MiniGameRound::CheckPicture(int id)
{
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    // The hand goes to the picture that was not pressed. After a wrong press that is the right
    // answer: behind pressed during the front question sends it to the front button.
    PointAt(id == 0 ? behindButton.Get() : frontButton.Get());
    auto* pressed = id == 0 ? frontButton.Get() : behindButton.Get();
    if (id != currentId) {
        if (pressed) {
            // The pressed button is off while it wiggles, so repeated taps do not start a second
            // wiggle over the first.
            pressed->SetInteractable(false);
            engine::Ref<engine::Button> button = pressed;
            LantorixKit::Wiggle(pressed->GetTransform(), [button] {
                if (auto* b = button.Get()) b->SetInteractable(true);
            });
        }
        Sfx(&DirectionSfxPlayer::Wrong);
        return;
    }
    if (auto* img = (id == 0 ? frontImg : behindImg).Get()) engine::DOFade(img, 1.0f, 0.5f);
    DeactivateButtons();
    // Both hides, as the round always did: the shell hears the button hidden twice.
    HideRepeat1();
    HideRepeat2();
    if (audioSource) audioSource->Stop();
    // Read before currentId goes up, so the praise belongs to the question just answered.
    const std::size_t praise = std::size_t(currentId);
    if (praise >= compliments.size())
        engine::Log::Warning("MiniGameRound: " + GetSceneObject()->Name() + " has no praise " + std::to_string(praise));
    // A missing praise is passed as null, which PlayAudio still ends, so the round goes on without
    // it.
    StartRoutine(PlayAudio(praise < compliments.size() ? compliments[praise] : nullptr));
    ++currentId;
    if (currentId >= 2) OnAudioEnded.Add(this, &MiniGameRound::RoundDone);
    else OnAudioEnded.Add(this, &MiniGameRound::PlayBehind);
}

// OnRoundEnded comes before the object is switched off, so the next round is already active when
// this one disappears.
void MiniGameRound::RoundDone()
{
    OnAudioEnded.Remove(this, &MiniGameRound::RoundDone);
    OnRoundEnded.Raise();
    GetSceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- the lesson

void DirectionHamsterGame::ShowHamster()
{
    if (auto* h = hamster.Get()) h->Show();
    teacher->Hamster();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionHamsterGame::Front);
}

// Leaves the audio event before adding Behind, so the end of this line leads to Behind alone. The
// later steps follow the same pattern.
void DirectionHamsterGame::Front()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionHamsterGame::Front);
    teacher->Front();
    if (auto* h = hamster.Get()) h->Front();
    Sfx(&DirectionSfxPlayer::Rolling);
    teacher->OnTeacherAudioEnded.Add(this, &DirectionHamsterGame::Behind);
}

void DirectionHamsterGame::Behind()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionHamsterGame::Behind);
    teacher->Behind();
    if (auto* h = hamster.Get()) h->Behind();
    Sfx(&DirectionSfxPlayer::Rolling);
    teacher->OnTeacherAudioEnded.Add(this, &DirectionHamsterGame::StartMiniGame);
}

void DirectionHamsterGame::StartMiniGame()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionHamsterGame::StartMiniGame);
    // Without a second sprite the first background stays for the rounds.
    if (auto* bg = background.Get(); bg && second) bg->SetSprite(second);
    if (auto* h = hamster.Get(); h && h->animator) engine::DOFade(h->animator, 0.0f, 0.5f);
    teacher->StartMiniGame();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionHamsterGame::StartCurrentRound);
}

// Comes first from the teacher's audio and then from each round's end; in the later calls the
// Remove finds nothing to take off. An empty list goes straight to the goodbye.
void DirectionHamsterGame::StartCurrentRound()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionHamsterGame::StartCurrentRound);
    if (currentRound >= int(rounds.size())) {
        // The rounds praise the child themselves: the teacher only says goodbye.
        EndWithTeacher(false);
        return;
    }
    auto* round = rounds[std::size_t(currentRound)].Get();
    // Goes up before the null test, so the call below moves on instead of meeting the same gap
    // again. If rounds[1] of three is missing, currentRound becomes 2, the log names round 1, and
    // the nested call starts rounds[2].
    ++currentRound;
    if (!round) {
        engine::Log::Warning("DirectionHamsterGame: round " + std::to_string(currentRound - 1) + " is missing; it is skipped");
        StartCurrentRound();
        return;
    }
    round->GetSceneObject()->SetActive(true);
    round->OnRoundEnded.Add(this, &DirectionHamsterGame::StartCurrentRound);
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
