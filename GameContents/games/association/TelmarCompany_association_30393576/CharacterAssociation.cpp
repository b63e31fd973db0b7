/*
 * Runs a three-round game in which the player taps the character whose number matches the current
 * round. The controller's opening routine plays the voices, slides the characters in and only then
 * lets them be tapped. A tapped character decides for itself whether it is right: a wrong one
 * wobbles, a right one notifies the controller, celebrates and then asks for the stage change.
 * That change clears the scene, shuffles the places and opens the next round. After round three it
 * stops short, and the character's own routine raises the finish. Both sides rely on the
 * controller's stage, winning number and busy flag.
 */
#include "GameContents/games/association/TelmarCompany_association_30393576/CharacterAssociation.h"

#include "GameContents/kits/association_base/ListExtensions.h"
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TelmarCompany_association_30393576 {

using GameControllerKit::AudioClipExtensions;

namespace {
// An index outside the list gives an empty value instead of failing, so a short or empty list
// simply means no sound or no background for that round. Callers pass stage - 1 for the current
// round, and index -1 is covered too.
template <class T>
T At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : T{};
}

// Fades a background's picture: its interface image, or a world sprite where the scene draws it
// among the characters.
void FadePicture(engine::SceneObject* background, float to, float duration)
{
    // The interface image takes precedence; the sprite is tried only when there is none, and a
    // background with neither is left as it is.
    if (auto* image = background->GetComponent<engine::Image>()) engine::DOFade(image, to, duration);
    else if (auto* sprite = background->GetComponent<engine::SpriteRenderer>()) engine::DOFade(sprite, to, duration);
}

// Fades a skeleton's own colour alpha.
engine::Tween FadeSkeleton(engine::SkeletonDriver* driver, float to, float duration)
{
    auto* skeleton = driver ? driver->GetSkeleton() : nullptr;
    // Without a skeleton the caller gets an empty tween and nothing fades.
    if (!skeleton) return {};
    return engine::Tweens::To([skeleton] { return skeleton->Alpha(); }, [skeleton](float a) { skeleton->SetAlpha(a); }, to,
                               duration);
}
} // namespace

// --- a character ----------------------------------------------------------------------------

void Players::EnableInteraction(bool on)
{
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

void Players::OnMouseDown()
{
    auto* game = controller.Get();
    // Done ahead of the guards, so touching a character puts off the hint even when the tap itself
    // is then ignored.
    if (auto* h = game ? game->Hint() : nullptr) h->ResetTimer();
    // Two separate guards: the controller's flag blocks all characters, while the character's own
    // blocks only itself, so another one can be tapped during a wobble.
    if (!game || game->busy || _isBusy) return;
    if (playerCount != game->winPlayer) StartRoutine(Wrong());
    else StartRoutine(Right());
}

engine::Routine Players::Wrong()
{
    AudioClipExtensions::PlaySound(getSound, 1, false);
    AudioClipExtensions::PlaySound(wrongClickSound, 1, false);
    _isBusy = true;
    auto* t = GetTransform();
    auto wobble = engine::Sequence::Create();
    // Three turns of 0.25 s make 0.75 s, ending upright. The character takes taps again after 0.6
    // s, while the last turn is settling.
    wobble.Append(engine::DOLocalRotate(t, {0, 0, 10}, 0.25f))
        .Append(engine::DOLocalRotate(t, {0, 0, -10}, 0.25f))
        .Append(engine::DOLocalRotate(t, {0, 0, 0}, 0.25f));
    wobble.SetLink(GetSceneObject());
    co_await engine::WaitForSeconds{0.6f};
    _isBusy = false;
}

engine::Routine Players::Right()
{
    // Must come before the sounds below: the controller's handler stops all sounds, and would cut
    // them off if it ran later. It also switches the colliders off, which keeps other taps out
    // until the stage change sets the busy flag.
    _right.Raise(this);
    _isBusy = true;
    auto* game = controller.Get();
    const int stage = game ? game->stage : 1;
    AudioClipExtensions::PlaySound(getSound, 1, false);
    AudioClipExtensions::PlaySound(At(roundOutroSound, stage - 1), 1, false);
    AudioClipExtensions::PlaySound(WinSound, 1, false);
    if (auto* target = winTarget.Get()) engine::DOMove(GetTransform(), target->Position(), 0.3f);
    // Saved before the shrink to 0.65 begins, because the stage change puts the character back to
    // this scale.
    startScale = GetTransform()->LocalScale();
    engine::DOScale(GetTransform(), 0.65f, 0.3f);
    if (auto* anim = GetComponent<engine::SkeletonAnimation>()) {
        if (auto* state = anim->GetAnimationState()) state->SetAnimation(0, "action", false);
        anim->SetSortingOrder(anim->SortingOrder() + 2);
    }
    co_await engine::WaitForSeconds{1.85f};
    // The reference is read again after the wait, since the controller may have gone in the
    // meantime.
    if ((game = controller.Get())) game->StageChanging();
    _isBusy = false;
    // The stage change only starts a routine, which raises the stage after several waits. The
    // value read here is therefore still the round just answered, and 3 means the last one.
    if (game && game->stage == 3) {
        co_await engine::WaitForSeconds{3.0f};
        // The finished flag is checked and set before the event is raised, so the finish goes out
        // once.
        if (auto* g = controller.Get(); g && !g->Finished()) {
            g->MarkFinished();
            GameEventManager::TriggerFinish();
        }
    }
}

// --- the game -------------------------------------------------------------------------------

Players* PlayerController::PlayerAt(int i) const
{
    // Null for a bad index, an empty entry or an object without the tap component, so each caller
    // has to check the result.
    auto* anim = At(players, i).Get();
    return anim ? anim->GetComponent<Players>() : nullptr;
}

HintController* PlayerController::Hint() const
{
    // A hint assigned to this game wins over the shared one. The result can still be null, which
    // the callers test for.
    if (auto* h = hint.Get()) return h;
    return HintController::shared().Get();
}

void PlayerController::Colliders(bool on)
{
    for (int i = 0; i < int(players.size()); ++i)
        if (auto* p = PlayerAt(i)) p->EnableInteraction(on);
}

void PlayerController::OnDestroy() { Listen(false); }

void PlayerController::Start() { StartRoutine(Opening()); }

engine::Routine PlayerController::PlayTaskSoundAsync(engine::AudioClipPtr clip, bool showRepeatAfterSound)
{
    // With no clip nothing is raised, so the repeat button stays as it was even if the caller
    // asked for it to be shown.
    if (!clip) co_return;
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await AudioClipExtensions::PlaySoundAsync(clip, 1, false);
    GameEventManager::TriggerHideIconMegafone();
    if (showRepeatAfterSound) GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine PlayerController::Opening()
{
    busy = true;
    co_await PlayTaskSoundAsync(introSound, false);
    // Starts the entrance without waiting for it, so the characters arrive while the music and the
    // task voice begin.
    ShowPlayers();
    Colliders(false);
    if (bgMusic) engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    if (auto task = At(roundTaskSound, 0)) {
        currentTaskClip = task;
        co_await PlayTaskSoundAsync(task, false);
    } else {
        // A round without a task voice falls back on its intro voice, so the repeat button has
        // something to replay.
        currentTaskClip = At(roundIntroSound, 0);
    }
    // Taps are still shut out at this point, because the colliders stay off until the intro voice
    // has ended.
    busy = false;
    co_await PlayTaskSoundAsync(At(roundIntroSound, 0), true);
    if (auto* h = Hint()) {
        h->OnTapHintShouldBeShown.Add(this, &PlayerController::OnTapHintShouldBeShown);
        // Started after the voices, so the time spent listening does not count towards the hint.
        h->StartTimer();
    }
    for (int i = 0; i < int(players.size()); ++i)
        if (auto* p = PlayerAt(i)) {
            p->OnRightCharacterClicked().Add(this, &PlayerController::OnRightCharacterClicked);
            p->EnableInteraction(true);
        }
    Listen(true);
}

void PlayerController::ShowPlayers() { StartRoutine(Showing()); }

engine::Routine PlayerController::Showing()
{
    for (int i = 0; i < int(players.size()) && i < 3; ++i) {
        auto* anim = players[std::size_t(i)].Get();
        if (!anim) continue;
        // Held as a reference because the character may be destroyed during the wait; it is tested
        // again before the move.
        engine::Ref<engine::Transform> t = anim->GetTransform();
        // Noted before the slide of -4, so this is the waiting place above the scene, to which the
        // right character is later returned. The starts are 0.5 s apart: with three characters the
        // last sets off at 1.5 s and lands at 2.5 s.
        startPos[std::size_t(i)] = t->Position();
        co_await engine::WaitForSeconds{0.5f};
        if (t) engine::DOLocalMove(t.Get(), t->LocalPosition() + engine::Vector3(0, -4, 0), 1.0f).SetEase(engine::Ease::OutBack);
    }
}

void PlayerController::OnRightCharacterClicked(Players*)
{
    GameEventManager::TriggerHideButtonRepetition();
    engine::SoundManager::StopAllSounds();
    Colliders(false);
    // The countdown stays stopped until the next round has been set up; after round three it is
    // not started again.
    if (auto* h = Hint()) h->StopTimer();
}

void PlayerController::StageChanging() { StartRoutine(Changing()); }

engine::Routine PlayerController::Changing()
{
    Colliders(false);
    busy = true;
    co_await engine::WaitForSeconds{0.3f};
    // Stays -1 if no character carries the winning number; the celebration and the reset below are
    // then skipped.
    int right = -1;
    for (int i = 0; i < int(players.size()); ++i) {
        auto* p = PlayerAt(i);
        if (!p) continue;
        if (p->playerCount == winPlayer) {
            right = i;
            continue;
        }
        auto* t = p->GetTransform();
        // Undoes the entrance: the others go up by the same 4 units they came down.
        engine::DOLocalMove(t, t->LocalPosition() + engine::Vector3(0, 4, 0), 0.7f).SetEase(engine::Ease::InOutBack);
        co_await engine::WaitForSeconds{0.3f};
    }
    // The last lift began 0.3 s earlier, so 0.8 s will have passed and its 0.7 s move is over
    // before the positions are read for the shuffle.
    co_await engine::WaitForSeconds{0.5f};
    if (right >= 0) {
        auto* anim = players[std::size_t(right)].Get();
        co_await engine::WaitForSeconds{1.0f};
        AudioClipExtensions::PlaySound(characterDisappearSound, 1, false);
        FadeSkeleton(anim, 0.0f, 1.0f);
        if (auto* bg = At(backGrounds, stage - 1).Get())
            if (auto* bgAnim = bg->GetComponentInChildren<engine::SkeletonAnimation>()) {
                if (auto* state = bgAnim->GetAnimationState()) state->SetAnimation(0, "final", false);
                // Waited only when the background has a skeleton to animate; a plain picture moves
                // straight on.
                co_await engine::WaitForSeconds{2.5f};
            }
        co_await engine::WaitForSeconds{1.0f};
        if ((anim = players[std::size_t(right)].Get())) {
            auto* p = anim->GetComponent<Players>();
            // While invisible, the character goes back to its waiting place and its saved scale,
            // and only then is its alpha restored, so the jump is not seen.
            anim->GetTransform()->SetPosition(startPos[std::size_t(right)]);
            if (p) anim->GetTransform()->SetLocalScale(p->startScale);
            if (p && p->playerCount == 1)
                if (auto* state = anim->GetAnimationState()) state->ClearTrack(0);
            if (auto* skeleton = anim->GetSkeleton()) skeleton->SetAlpha(1);
        }
        co_await engine::WaitForSeconds{0.5f};
    }
    const int n = std::min(3, int(players.size()));
    // This array differs from startPos only in case, and has another job: it collects the present
    // places of up to three characters, to be shuffled and dealt out again. The next entrance then
    // records the new places in startPos.
    for (int i = 0; i < n; ++i)
        if (auto* anim = players[std::size_t(i)].Get()) startpos[std::size_t(i)] = anim->GetTransform()->Position();
    AssociationBase::ListExtensionsOf<PlayerController>().Shuffle(startpos);
    for (int i = 0; i < n; ++i)
        if (auto* anim = players[std::size_t(i)].Get()) anim->GetTransform()->SetPosition(startpos[std::size_t(i)]);
    co_await engine::WaitForSeconds{0.5f};
    // The last round ends here with the colliders off and the busy flag still set, so no further
    // tap is taken while the character's routine waits to raise the finish.
    if (stage >= 3) co_return;
    // The stage counts from 1 and the list from 0, so the stage itself is the index of the next
    // background: in round 1, index 1 is the second one.
    if (auto* next = At(backGrounds, stage).Get()) {
        next->SetActive(true);
        FadePicture(next, 1.0f, 0.3f);
        if (auto* bgAnim = next->GetComponentInChildren<engine::SkeletonAnimation>()) {
            // Made invisible first, so that the fade runs from 0 to 1.
            if (auto* skeleton = bgAnim->GetSkeleton()) skeleton->SetAlpha(0);
            FadeSkeleton(bgAnim, 1.0f, 0.5f);
            co_await engine::WaitForSeconds{0.5f};
        }
    }
    if (auto* snow = particleSnow.Get()) snow->SetActive(false);
    // Has to come before the stage is raised, since stage - 1 must still mean the outgoing
    // background.
    if (auto* previous = At(backGrounds, stage - 1).Get()) FadePicture(previous, 0.0f, 0.5f);
    AudioClipExtensions::PlaySound(changeSceneSound, 1, false);
    stage += 1;
    // The round's number is also the right character's number: round 2 is won by the character
    // numbered 2.
    winPlayer = stage;
    if (auto* rain = particleRain.Get(); rain && stage == 3) rain->SetActive(true);
    co_await engine::WaitForSeconds{0.75f};
    ShowPlayers();
    co_await PlayTaskSoundAsync(At(roundIntroSound, stage - 1), true);
    // Taps are open once the intro voice has ended; a task voice, if there is one, plays while the
    // characters can already be tapped.
    Colliders(true);
    busy = false;
    const auto task = At(roundTaskSound, stage - 1);
    engine::Log::Info("stage: " + std::to_string(stage));
    // The logged word answers whether the clip is missing: "False" means there is one.
    engine::Log::Info(std::string("roundTaskSound[stage - 1]: ") + (task ? "False" : "True"));
    if (task) {
        currentTaskClip = task;
        co_await PlayTaskSoundAsync(task, true);
    } else {
        currentTaskClip = At(roundIntroSound, stage - 1);
    }
    if (auto* h = Hint()) h->StartTimer();
}

void PlayerController::OnTapHintShouldBeShown()
{
    // A hint that falls due during a stage change or the opening is dropped.
    if (busy) return;
    for (int i = 0; i < int(players.size()); ++i)
        if (auto* p = PlayerAt(i); p && p->playerCount == winPlayer) {
            if (auto* h = Hint()) h->ShowTapHint(p->GetTransform());
            return;
        }
}

void PlayerController::OnRepetitionClicked()
{
    // Turned off first, so that a second press cannot start another replay over the running one;
    // the replay turns it on again at its end.
    Listen(false);
    engine::Log::Info("OnRepeat");
    engine::Log::Info(std::string("sound: ") + (currentTaskClip ? "False" : "True"));
    if (!currentTaskClip) return;
    StartRoutine(Replay());
}

engine::Routine PlayerController::Replay()
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // A copy, so that the wait matches the clip that was started even if a new round changes the
    // current one meanwhile.
    const auto clip = currentTaskClip;
    engine::SoundManager::PlaySound(clip);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Listen(true);
}

} // namespace GameContents::TelmarCompany_association_30393576
