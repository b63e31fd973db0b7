/*
 * Runs a four-round matching game as a set of timed routines. A tap enters through a card, which
 * plays the right or wrong outcome and calls back into GameController to change the round or swap
 * the cards. The controller finds the round's character by _stage and marks the card whose
 * cardCounter equals that character's playerCounter. taskSoundIsPlaying is the shared lock: while
 * it is set, cards refuse taps and the repeat press is refused. Routines begun with StartRoutine
 * run side by side without waiting for one another, so their fixed waits have to fit together.
 */
#include "GameContents/games/association/TelmarCompany_association_c0cb30b3/CardAssociation.h"

#include "GameContents/kits/association_base/ListExtensions.h"
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/anim/AnimationState.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::TelmarCompany_association_c0cb30b3 {

using GameControllerKit::AudioClipExtensions;

namespace {
// TaskOf and IntroOf return references, so their answer for a stage outside 0 to 3 has to be an
// object that outlives the call.
const engine::AudioClipPtr kNoClip;

// Rounds down, so a wait can end before the clip does: 2.9 s gives 2, and a clip shorter than a
// second gives 0.
float WholeSeconds(const engine::AudioClipPtr& clip) { return std::floor(engine::ClipSeconds(clip)); }

// Takes the tween by value so that the coroutine keeps its own copy while suspended. An empty
// tween finishes at once.
engine::Routine Await(engine::Tween tween)
{
    if (tween) co_await tween.WaitForCompletion();
}
} // namespace

// --- a card ---------------------------------------------------------------------------------

void CardController::OnMouseDown()
{
    auto* controller = gameController.Get();
    // Comes before the checks, so even a tap that is then refused stops the hint.
    if (controller) controller->InitStopHint();
    if (_isBusy || !controller || controller->taskSoundIsPlaying) return;
    if (isVictorious) StartRoutine(Right());
    else StartRoutine(Wrong());
}

// Plays out the picked card while the controller's round change, started here, runs on its own
// clock. That change does not wait for this routine, so long card clips do not delay the next
// round.
engine::Routine CardController::Right()
{
    AudioClipExtensions::PlaySound(correctClickSound, 1, false);
    _isBusy = true;
    if (auto* controller = gameController.Get()) controller->StageChanging();
    // Cards stand at 0.8 after Showing, so this is a small pop before the card shrinks to 0
    // further down.
    co_await Await(engine::DOScale(GetTransform(), 1.0f, 0.35f).SetEase(engine::Ease::InOutBack));
    if (cardSound) co_await AudioClipExtensions::PlaySoundAsync(cardSound, 1, false);
    AudioClipExtensions::PlaySound(correctCardSound, 1, false);
    co_await engine::WaitForSeconds{1.0f};
    co_await Await(engine::DOScale(GetTransform(), 0.0f, 0.35f).SetEase(engine::Ease::InOutBack));
    if (winCardSound) {
        AudioClipExtensions::PlaySound(winCardSound, 1, false);
        co_await engine::WaitForSeconds{WholeSeconds(winCardSound)};
    }
    co_await engine::WaitForSeconds{1.0f};
    _isBusy = false;
}

// Wobbles for 0.2 + 0.4 + 0.2 = 0.8 s and only then asks for the shuffle, so the card is upright
// again when it jumps.
engine::Routine CardController::Wrong()
{
    AudioClipExtensions::PlaySound(wrongClickSound, 1, false);
    AudioClipExtensions::PlaySound(cardSound, 1, false);
    // Blocks this card only; another card can still be tapped during the wobble.
    _isBusy = true;
    auto* t = GetTransform();
    co_await Await(engine::DOLocalRotate(t, {0, 0, -15}, 0.2f));
    co_await Await(engine::DOLocalRotate(t, {0, 0, 15}, 0.4f));
    co_await Await(engine::DOLocalRotate(t, {0, 0, 0}, 0.2f));
    if (auto* controller = gameController.Get()) controller->CardShuffling();
    _isBusy = false;
}

// --- the game -------------------------------------------------------------------------------

const engine::AudioClipPtr& GameController::TaskOf(int stage) const
{
    switch (stage) {
    case 0: return round1TaskSound;
    case 1: return round2TaskSound;
    case 2: return round3TaskSound;
    case 3: return round4TaskSound;
    default: return kNoClip;
    }
}

const engine::AudioClipPtr& GameController::IntroOf(int stage) const
{
    switch (stage) {
    case 0: return round1IntroSound;
    case 1: return round2IntroSound;
    case 2: return round3IntroSound;
    case 3: return round4IntroSound;
    default: return kNoClip;
    }
}

engine::SkeletonAnimation* GameController::Current() const
{
    // Gives null for a stage outside the list as well as for an empty entry, so callers test one
    // result.
    return _stage >= 0 && _stage < int(skeleton.size()) ? skeleton[std::size_t(_stage)].Get() : nullptr;
}

int GameController::CurrentMatch() const
{
    auto* character = Current();
    auto* player = character ? character->GetComponent<PlayerController>() : nullptr;
    // 0 is also the default cardCounter, so real match ids need to start at 1 to stay distinct
    // from "no character".
    return player ? player->playerCounter : 0;
}

void GameController::InitSoundVoice(engine::AudioClipPtr intro, engine::AudioClipPtr task)
{
    ObjectVoice v;
    v.Intro = std::move(intro);
    v.Task = std::move(task);
    if (auto* voice = repetitionVoice.Get()) voice->SetVoice(v);
}

void GameController::Start()
{
    // Wrong counts and unmatched characters are only logged; the game starts all the same.
    if (skeleton.size() < 4 || cards.size() != 4)
        engine::Log::Warning("[GameController] " + std::to_string(skeleton.size()) + " characters and " +
                             std::to_string(cards.size()) + " cards; four of each are expected");
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        auto* character = skeleton[i].Get();
        auto* player = character ? character->GetComponent<PlayerController>() : nullptr;
        bool matched = false;
        for (const auto& card : cards)
            if (auto* c = card ? card->GetComponent<CardController>() : nullptr; c && player && c->cardCounter == player->playerCounter)
                matched = true;
        if (!matched) engine::Log::Warning("[GameController] character " + std::to_string(i) + " matches no card");
    }
    AudioClipExtensions::PlaySound(backgroundSound, 1, true);
    StartRoutine(Opening());
}

engine::Routine GameController::Opening()
{
    if (auto* voice = repetitionVoice.Get()) {
        voice->UseSoundCalls([](const engine::AudioClipPtr& clip,
                                float volume) { AudioClipExtensions::PlaySound(clip, volume, false); },
                             [](engine::AudioClipPtr clip, float volume) {
                                 return AudioClipExtensions::PlaySoundAsync(std::move(clip), volume, false);
                             });
        // A press is taken only while the round's own task voice is not playing.
        voice->SetReplayGuard([self = engine::Ref<GameController>(this)] {
            auto* controller = self.Get();
            return controller && !controller->taskSoundIsPlaying;
        });
    }
    // Locks the cards and the repeat press for the whole opening, until the task's whole seconds
    // have passed.
    taskSoundIsPlaying = true;
    InitSoundVoice(round1IntroSound, round1TaskSound);
    if (auto* voice = repetitionVoice.Get()) voice->PlayIntro();
    // Has to come before PlayerShowing, which marks the right card from the character at _stage.
    // From here on the order stays fixed for the game.
    AssociationBase::ListExtensionsOf<GameController>().Shuffle(skeleton);
    PlayerShowing();
    co_await engine::WaitForSeconds{3.0f};
    if (auto* voice = repetitionVoice.Get()) voice->PlayTask();
    InitHint();
    // The unlock comes 3 s plus the whole seconds of the task after the start: with a 2.9 s task,
    // at 5 s, while the voice is still speaking.
    co_await engine::WaitForSeconds{WholeSeconds(round1TaskSound)};
    taskSoundIsPlaying = false;
}

void GameController::PlayerShowing() { StartRoutine(Showing()); }

engine::Routine GameController::Showing()
{
    const int match = CurrentMatch();
    // Recomputed for every card each round, which also clears the mark of the previous round's
    // right card.
    for (auto& card : cards)
        if (auto* c = card ? card->GetComponent<CardController>() : nullptr) c->isVictorious = c->cardCounter == match;
    AppearSoundPlaying();
    if (auto* character = Current())
        if (auto* state = character->GetAnimationState()) {
            // Curtain, items and character use separate tracks so that they animate at the same
            // time. A delay of 0 queues an idle loop behind its appear animation; 1.5 holds items
            // and character back until the curtain is under way.
            state->SetAnimation(0, "curtain-appear", false);
            state->AddAnimation(1, "curtain-idle", true, 0);
            state->AddAnimation(2, "items-appear", false, 1.5f);
            state->AddAnimation(2, "items-idle", true, 0);
            state->AddAnimation(3, "character-appear", false, 1.5f);
            state->AddAnimation(3, "character-idle", true, 0);
        }
    // The cards start growing at 2.0, 2.1, 2.2 and 2.3 s and the last is full size at 2.6 s,
    // before the callers place the hint at 3 s.
    co_await engine::WaitForSeconds{2.0f};
    for (auto& card : cards) {
        if (auto* sprite = card.Get())
            engine::DOScale(sprite->GetTransform(), 0.8f, 0.3f).SetEase(engine::Ease::InOutBack);
        co_await engine::WaitForSeconds{0.1f};
    }
}

void GameController::AppearSoundPlaying() { StartRoutine(Appear()); }

// A routine of its own so that Showing is not held up; its 2 s wait puts the second sound where
// the cards begin to grow.
engine::Routine GameController::Appear()
{
    AudioClipExtensions::PlaySound(curtainAppearSound, 1, false);
    co_await engine::WaitForSeconds{2.0f};
    AudioClipExtensions::PlaySound(objectsAppearSound, 1, false);
}

// Points the hint at the first card that matches the current character, with the same start and
// end position. Without a hint or a matching card nothing is started.
void GameController::InitHint()
{
    auto* h = hint.Get();
    if (!h) return;
    const int match = CurrentMatch();
    for (auto& card : cards) {
        auto* c = card ? card->GetComponent<CardController>() : nullptr;
        if (!c || c->cardCounter != match) continue;
        const auto at = card->GetTransform()->Position();
        // The callback holds a Ref and not a raw this, so it can find the controller gone. Calling
        // InitHint again looks the card up anew, as it may have moved.
        engine::Ref<GameController> self = this;
        h->StartHint(at, at, [self] {
            if (auto* game = self.Get()) game->InitHint();
        });
        return;
    }
}

void GameController::InitStopHint()
{
    if (auto* h = hint.Get()) h->StopHint();
}

void GameController::CardShuffling()
{
    // Two wrong cards can finish their wobbles close together. If the second ends 0.3 s after the
    // first, its request falls inside the running shuffle and is dropped.
    if (_isCardShuffling) return;
    _isCardShuffling = true;
    StartRoutine(Shuffle());
}

engine::Routine GameController::Shuffle()
{
    // Both patterns need exactly four present cards; otherwise nothing moves, but the wait and the
    // new hint still follow.
    if (cards.size() == 4 && cards[0] && cards[1] && cards[2] && cards[3]) {
        std::vector<engine::Vector3> at;
        // All places are recorded before any jump starts, so each target is a resting place and
        // not a card in motion.
        for (auto& card : cards) at.push_back(card->GetTransform()->Position());
        auto jump = [&](int card, int to, float height) {
            engine::DOJump(cards[std::size_t(card)]->GetTransform(), at[std::size_t(to)], height, 1, shuffleDuration);
        };
        // The two patterns in turn, each a pair of swaps: card c jumps to place to[c] (over or
        // under the others by its height), so place p then holds the card from place to[p].
        struct Swaps {
            int to[4];
            float height[4];
        };
        static constexpr Swaps kSwaps[2] = {{{2, 3, 0, 1}, {3, 3, -3, -3}}, {{3, 2, 1, 0}, {4, 2, -2, -3}}};
        const Swaps& swaps = kSwaps[_isFirstShuffle ? 0 : 1];
        // The jumps index the old order, so they have to be started before the list is rearranged
        // below.
        for (int c = 0; c < 4; ++c) jump(c, swaps.to[c], swaps.height[c]);
        const auto before = cards;
        // In the first pattern cards[0] becomes before[2], because card 2 jumped to place 0. Using
        // the same table in both directions works only while each pattern is made of swaps; a
        // cycle such as 1, 2, 3, 0 would put the list out of step with the screen.
        for (std::size_t p = 0; p < 4; ++p) cards[p] = before[std::size_t(swaps.to[p])];
        _isFirstShuffle = !_isFirstShuffle;
    }
    // shuffleDuration has to stay under this second, since the next shuffle and the hint read the
    // cards' live positions.
    co_await engine::WaitForSeconds{1.0f};
    _isCardShuffling = false;
    InitHint();
}

void GameController::StageChanging() { StartRoutine(Changing()); }

// Moves to the next round while _stage is below 3, and otherwise closes the game. With a 1.5 s
// task the cards unlock 6 + 3 + 1 = 10 s after the right tap.
engine::Routine GameController::Changing()
{
    // Runs while _stage and the isVictorious marks still belong to the round just won, so the
    // right character leaves and the right card is spared.
    PlayerHiding();
    if (_stage < 3) {
        taskSoundIsPlaying = true;
        // Longer than the 2.5 s of waits in Hiding, which therefore ends before the next character
        // appears.
        co_await engine::WaitForSeconds{6.0f};
        _stage += 1;
        InitSoundVoice(IntroOf(_stage), TaskOf(_stage));
        PlayerShowing();
        co_await engine::WaitForSeconds{3.0f};
        InitHint();
        GameEventManager::TriggerShowIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* voice = repetitionVoice.Get()) voice->PlayTask();
        co_await engine::WaitForSeconds{WholeSeconds(TaskOf(_stage))};
        taskSoundIsPlaying = false;
        // Lets PlayerHiding work again for the new round. After the last round it stays set.
        _isBusy = false;
        co_await engine::WaitForSeconds{5.0f};
        // _stage - 1 still names this change's old character: a new tap is taken from the unlock 5
        // s ago at the earliest, and its own change raises _stage only 6 s after that.
        if (auto* previous = skeleton[std::size_t(_stage - 1)].Get()) previous->GetSceneObject()->SetActive(false);
        co_return;
    }
    co_await engine::WaitForSeconds{4.5f};
    if (outroSound) {
        taskSoundIsPlaying = true;
        AudioClipExtensions::PlaySound(outroSound, 1, false);
        co_await engine::WaitForSeconds{WholeSeconds(outroSound)};
    }
    InitStopHint();
    // Keeps the finish to one signal even if this closing part runs more than once.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

void GameController::CardHiding()
{
    for (auto& card : cards) {
        auto* sprite = card.Get();
        auto* c = sprite ? sprite->GetComponent<CardController>() : nullptr;
        // The right card is left out because its own routine is still animating the same scale.
        if (c && !c->isVictorious) engine::DOScale(sprite->GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::InOutBack);
    }
}

void GameController::PlayerHiding()
{
    if (_isBusy) return;
    StartRoutine(Hiding());
}

engine::Routine GameController::Hiding()
{
    CardHiding();
    _isBusy = true;
    auto* character = Current();
    // Kept across the waits so that the later steps act on the character that was leaving, and are
    // skipped if it has been destroyed.
    engine::Ref<engine::SkeletonAnimation> held = character;
    if (auto* state = character ? character->GetAnimationState() : nullptr) state->AddAnimation(0, "curtain-hide", false, 0);
    AudioClipExtensions::PlaySound(curtainHideSound, 1, false);
    co_await engine::WaitForSeconds{1.5f};
    if (auto* c = held.Get())
        if (auto* state = c->GetAnimationState()) {
            state->SetAnimation(3, "character-fun", false);
            state->AddAnimation(3, "character-idle", true, 0);
            // Queued behind the idle with a 0.5 s delay, so the character celebrates, idles for
            // half a second and then disappears.
            state->AddAnimation(3, "character-disappear", false, 0.5f);
        }
    co_await engine::WaitForSeconds{1.0f};
    if (auto* c = held.Get())
        if (auto* state = c->GetAnimationState()) state->AddAnimation(4, "items-disappear", false, 0.1f);
}

} // namespace GameContents::TelmarCompany_association_c0cb30b3
