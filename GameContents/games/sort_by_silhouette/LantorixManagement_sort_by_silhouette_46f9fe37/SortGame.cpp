/*
 * Runs the game as a chain of routines. Start begins the intro voice and the falling opening side
 * by side; the opening ends in StartDelayedGame, which waits for the voice and plays the task
 * voice with StartRound as its follow-up, and StartRound turns input on. Once everything is
 * placed, EndStage leads through the closing voice to EndRound and the finish event. The voice
 * routines share isAudioPlaying as a lock: PlayAudio drops a request while it is set, so steps
 * that must not be lost wait for it first.
 */
#include "GameContents/games/sort_by_silhouette/LantorixManagement_sort_by_silhouette_46f9fe37/SortGame.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37 {

// --- the idle hint --------------------------------------------------------------------------

void HintController::SetScenario(SortGameScenario* s)
{
    scenario = s;
    engine::Ref<SortGameScenario> board = s;
    // The points are worked out when the hint asks for them, not here, so the hand follows the
    // elements as they come and go. False means there is nothing to point at: the board is gone,
    // no element is active, or the first active one has no silhouette.
    pointsSource = [board](engine::Vector3& start, engine::Vector3& end) {
        auto* game = board.Get();
        if (!game) return false;
        for (const auto& piece : game->_puzzleElmnts) {
            auto* element = piece.Get();
            if (!element || !element->GetSceneObject()->ActiveSelf()) continue;
            auto* silhouette = game->SlotOf(element->id);
            if (!silhouette) return false;
            start = element->GetTransform()->Position();
            end = silhouette->GetTransform()->Position();
            return true;
        }
        return false;
    };
}

// --- the opening ----------------------------------------------------------------------------

void StarterScriptMarrowin::StartDisasemble()
{
    StartRoutine(Disaseble());
    StartRoutine(PlaySound());
}

engine::Routine StarterScriptMarrowin::PlaySound()
{
    // Parts start falling 0.1 s apart, so the sound comes in with about five of them already on
    // the way.
    co_await engine::WaitForSeconds{0.5f};
    if (auto* source = _audioSource.Get(); source && dissasembleSound) source->PlayOneShot(dissasembleSound);
}

engine::Routine StarterScriptMarrowin::Disaseble()
{
    const float downY = partsDownPos ? partsDownPos->Position().y : 0.0f;
    for (const auto& part : parts) {
        if (auto* t = part.Get()) {
            const auto p = t->Position();
            engine::DOMove(t, {p.x, downY, p.z}, 2.0f);
        }
        // The wait is taken for an empty entry too, so the length of the opening depends only on
        // the size of the list.
        co_await engine::WaitForSeconds{0.1f};
    }
    // Lets the last part land before the whole object is hidden. With 10 parts the last starts at
    // 0.9 s and lands at 2.9 s, and the object goes at 3.0 s.
    co_await engine::WaitForSeconds{2.0f};
    if (auto* whole = parent.Get()) whole->SetActive(false);
    engine::Ref<StarterScriptMarrowin> self = this;
    auto arrived = [self] {
        auto* starter = self.Get();
        if (!starter) return;
        if (auto* game = starter->_sortGameScenario.Get()) starter->StartRoutine(game->StartDelayedGame());
    };
    // Without a bar or its target the game must still be started, as nothing else here calls
    // StartDelayedGame.
    if (auto* b = bar.Get(); b && barPos) engine::DOMove(b, barPos->Position(), 1.0f).OnComplete(arrived);
    else arrived();
}

// --- the scenario ---------------------------------------------------------------------------

void SortGameScenario::Start()
{
    Listen(true);
    StartStage();
}

// The hub drops its listeners at the end of a game; an early unload must not leave one behind.
void SortGameScenario::OnDestroy() { Listen(false); }

void SortGameScenario::StartStage()
{
    StartRoutine(PlayAudio(introAudio, nullptr));
    if (auto* starter = _marrowin.Get()) starter->StartDisasemble();
}

engine::Routine SortGameScenario::PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> followUp)
{
    if (isAudioPlaying) co_return;
    isAudioPlaying = true;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
    while (_audioSource && _audioSource->IsPlaying()) co_await engine::NextFrame{};
    GameEventManager::TriggerHideIconMegafone();
    // The lock stays set until the follow-up has ended. During StartRound the voice is over, but a
    // press on the repeat button is still dropped while the elements pulse.
    if (followUp) co_await followUp();
    isAudioPlaying = false;
}

engine::Routine SortGameScenario::StartDelayedGame()
{
    while (isAudioPlaying) co_await engine::NextFrame{};
    // Started before the intro has released the lock, this request would be dropped, and
    // StartRound with it, leaving input off.
    StartRoutine(PlayAudio(taskAudio, [this] { return StartRound(); }));
}

engine::Routine SortGameScenario::StartRound()
{
    PlayRandomHelper();
    GameEventManager::TriggerShowButtonRepetition();
    for (const auto& piece : _puzzleElmnts) {
        auto* p = piece.Get();
        if (!p || !p->isShowCase) continue;
        const float s = p->GetTransform()->LocalScale().x;
        engine::Ref<LantorixKit::PuzzleElmnt> held = p;
        // Grows by 0.2 and returns to the scale read beforehand, for example 1.0 to 1.2 to 1.0.
        // The two halves of 0.3 s fill the 0.6 s wait below, so the showcase elements pulse one at
        // a time.
        engine::DOScale(p->GetTransform(), s + 0.2f, 0.3f).OnComplete([held, s] {
            if (auto* q = held.Get()) engine::DOScale(q->GetTransform(), s, 0.3f);
        });
        co_await engine::WaitForSeconds{0.6f};
    }
    InitHint();
    SetRaycaster(true);
}

void SortGameScenario::PlayHelp()
{
    if (auto* source = _audioSource.Get(); source && source->IsPlaying()) return;
    // A replay only brings the button back; with StartRound as follow-up it would pulse the
    // elements and set up the round again.
    StartRoutine(PlayAudio(taskAudio, [this] { return ShowHelpButton(); }));
}

engine::Routine SortGameScenario::ShowHelpButton()
{
    GameEventManager::TriggerShowButtonRepetition();
    co_return;
}

void SortGameScenario::HideButtonRepetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

void SortGameScenario::InitHint()
{
    auto* h = hint.Get();
    if (!h) return;
    h->SetScenario(this);
    engine::Ref<SortGameScenario> self = this;
    // The callback goes through InitHint again, so the hint keeps recurring.
    h->StartHint([self] {
        if (auto* game = self.Get()) game->InitHint();
    });
}

void SortGameScenario::StopIdleHint()
{
    if (auto* h = hint.Get()) h->StopHint();
}

// The closing voice waits for a voice routine under way (a replayed task voice) instead of being
// dropped, so that the game always reaches its finish.
void SortGameScenario::EndStage() { StartRoutine(CloseWhenVoiceFree()); }

engine::Routine SortGameScenario::CloseWhenVoiceFree()
{
    while (isAudioPlaying) co_await engine::NextFrame{};
    co_await PlayAudio(outroAudio, [this] { return EndRound(); });
}

engine::Routine SortGameScenario::EndRound()
{
    StopIdleHint();
    GameEventManager::TriggerHideButtonRepetition();
    Listen(false);
    SetRaycaster(false);
    co_await engine::WaitForSeconds{1.0f};
    engine::Ref<SortGameScenario> self = this;
    auto closing = [self] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* area = game->puzzle.Get()) area->SetActive(false);
        if (auto* target = game->objectTarget.Get()) {
            target->GetSceneObject()->SetActive(true);
            if (auto* state = target->GetAnimationState(); state && !game->finalAnimationName.empty())
                state->SetAnimation(0, game->finalAnimationName, false);
        }
        if (auto* sound = game->finalAudio.Get()) sound->Play();
    };
    // The final scene waits for the 0.5 s fade, or starts at once without a panel.
    if (panelCanvasGroup) engine::DOFade(panelCanvasGroup, 0.0f, 0.5f).OnComplete(closing);
    else closing();
    // Counted from the start of the fade, not its end: a delay of 1.0 s leaves the final animation
    // 0.5 s before the finish.
    co_await engine::WaitForSeconds{delay};
    // Keeps the finish event to one per scenario, even if EndRound is run twice.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37
