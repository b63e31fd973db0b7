/*
 * Runs a game of rounds in which the player taps the character whose number matches the item shown
 * in the bubble. Introduction leads into DoStage, which sets up a round; a tap enters through
 * RemoveCurrentObject and is judged by TapFlow, which starts the next round or hands over to
 * EndFlow. Items, task sounds and round praise are used up from the front of their lists. _isBusy
 * shuts taps out while an answer is handled, _currentNumber holds the open question with 0 for
 * none, and _workers picks between the two variants.
 */
#include "GameContents/games/association/OblasterCompany_association_beea28b9/GameController.h"

#include "GameContents/games/association/OblasterCompany_association_beea28b9/Characters.h"
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <utility>

namespace GameContents::OblasterCompany_association_beea28b9 {

using GameControllerKit::AudioClipExtensions;

namespace {
// A lasting empty clip, so that FirstTaskSound can return a reference even when the list is empty.
const engine::AudioClipPtr kNoClip;

engine::Color WithAlpha(float alpha) { return engine::Color(1, 1, 1, alpha); }

// The target is worked out from the position at the moment of the call, so a second call during
// the move would count from wherever the object is by then.
engine::Tween MoveBy(engine::Transform* t, float dy, float duration, engine::Ease ease)
{
    return engine::DOMove(t, t->Position() + engine::Vector3(0, dy, 0), duration).SetEase(ease);
}
} // namespace

AssociationGame::AssociationGame(bool workers) : _workers(workers) { musicVolume = 0.5f; }

GameController_Professions41::GameController_Professions41() : AssociationGame(true)
{
    // Taps are shut out from the start; Introduction opens them once the characters have gone
    // down.
    _isBusy = true;
    // The shared routines dereference these four pointers without a check wherever _workers is
    // true, so this constructor has to set each of them.
    itemAppear = &_itemAppearSound;
    itemFly = &_itemFlySound;
    charactersAppear = &_charactersAppearSound;
    charactersDisappear = &_charactersDisappearSound;
}

const engine::AudioClipPtr& AssociationGame::FirstTaskSound() const
{
    return taskSounds.empty() ? kNoClip : taskSounds.front();
}

void AssociationGame::OnGameStart()
{
    _repeat.Subscribe();
    StartRoutine(Introduction());
}

// The routines stop with the controller: a set-up in progress raises nothing more.
void AssociationGame::OnGameDestroy()
{
    _repeat.Unsubscribe();
}

engine::Routine AssociationGame::Introduction()
{
    if (auto* b = bubble.Get()) b->SetColor(WithAlpha(0));
    GameEventManager::TriggerShowIconMegafone();
    if (!_workers) {
        engine::Tween fade;
        // The bubble fades in while the voice speaks, and both must end before the first round.
        // The handle is tested below because without a bubble no fade was started.
        if (auto* b = bubble.Get()) fade = engine::DOFade(b, 1.0f, 1.0f);
        co_await AudioClipExtensions::PlaySoundAsync(FirstTaskSound(), 1, false);
        if (fade) co_await fade.WaitForCompletion();
        StartRoutine(DoStage());
        co_return;
    }
    co_await AudioClipExtensions::PlaySoundAsync(FirstTaskSound(), 1, false);
    std::vector<engine::Tween> moves;
    for (auto& slot : slots)
        if (auto* t = slot.Get()) moves.push_back(MoveBy(t, -10, 0.5f, engine::Ease::InBack));
    // The moves were all started above and run side by side, so awaiting them in turn takes about
    // half a second in total, not half a second for each.
    for (auto& move : moves) co_await move.WaitForCompletion();
    _isBusy = false;
    StartRoutine(DoStage());
}

void AssociationGame::ReorderSlots()
{
    // The swaps below use the indices 0 to 2, so a shorter list is left alone.
    if (slots.size() < 3) {
        engine::Log::Warning("[Association] fewer than three characters; their order stays");
        return;
    }
    // TapFlow raises _stage before the next DoStage, so 2 means that the second round is being set
    // up. Workers that begin as A, B, C stand as C, B, A in round two and as C, A, B in round
    // three.
    if (_stage == 2) {
        if (_workers) std::swap(slots[0], slots[2]);
        else std::swap(slots[1], slots[2]);
    } else if (_stage == 3) {
        if (_workers) std::swap(slots[1], slots[2]);
        else {
            auto first = slots[0];
            slots[0] = slots[2];
            slots[1] = first;
        }
    }
}

engine::Routine AssociationGame::DoStage()
{
    if (items.empty() || !items.front()) {
        // Fewer items than rounds: the game ends rather than waiting for an answer it cannot have.
        engine::Log::Warning("[Association] no item for round " + std::to_string(_stage) + "; the game ends");
        _isBusy = true;
        EndGameHandler();
        co_return;
    }
    auto* item = items.front().Get();
    // From here on TapFlow accepts this number and InitHint can find its character.
    _currentNumber = item->number;
    auto* itemTransform = item->GetTransform();
    itemTransform->SetLocalScale({0, 0, 0});
    if (auto* b = bubble.Get()) itemTransform->SetPosition(b->GetTransform()->Position());
    if (_workers) {
        // TapFlow faded the workers' bubble out with the last item, so it starts clear and fades
        // in again below. In the other variant it stays visible between rounds.
        if (auto* b = bubble.Get()) b->SetColor(WithAlpha(0));
        // A repeat still running from the round before would talk over the new task, and its
        // routine would bring the repeat button back in the middle of the set-up.
        StopTaskAudio();
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // The front sound has been heard by now: the introduction in the first round, the previous
    // task later on. With intro, t1, t2 in the list, round one drops the intro and plays t1, and
    // round two plays t2.
    if (!taskSounds.empty()) taskSounds.erase(taskSounds.begin());
    // The voice is not awaited, so the item and the characters come in while it speaks.
    AudioClipExtensions::PlaySound(FirstTaskSound(), 1, false);
    if (_workers) {
        AudioClipExtensions::PlaySound(*itemAppear, 1, false);
        if (auto* b = bubble.Get()) engine::DOFade(b, 1.0f, 0.25f);
    }
    auto grow = engine::DOScale(itemTransform, 1.0f, 0.25f);
    if (_workers) grow.SetEase(engine::Ease::OutBack);
    co_await grow.WaitForCompletion();

    if (_stage == 2 || _stage == 3) {
        if (_workers) AudioClipExtensions::PlaySound(*charactersDisappear, 1, false);
        std::vector<engine::Tween> downs;
        // Only the first two characters go down; the reordering waits until they are, so the
        // change of places does not happen in view of their old spots.
        for (std::size_t i = 0; i < 2 && i < slots.size(); ++i)
            if (auto* t = slots[i].Get()) downs.push_back(MoveBy(t, _workers ? -10.0f : -5.0f, 0.5f, engine::Ease::InBack));
        for (auto& down : downs) co_await down.WaitForCompletion();
        ReorderSlots();
    }
    co_await engine::WaitForSeconds{1.0f};

    std::vector<engine::Tween> ups;
    // The spawn points set how many characters come up, and slots beyond them are not touched. A
    // missing point or character costs only its own place; the round goes on.
    for (std::size_t i = 0; i < slotSpawnPoints.size(); ++i) {
        if (_workers) AudioClipExtensions::PlaySound(*charactersAppear, 1, false);
        auto* point = slotSpawnPoints[i].Get();
        auto* character = i < slots.size() ? slots[i].Get() : nullptr;
        if (!point || !character) {
            engine::Log::Warning("[Association] no character or spawn point " + std::to_string(i));
            continue;
        }
        character->SetPosition(point->Position() - engine::Vector3(0, 3, 0));
        // The first character keeps its facing and the second is turned by 180 degrees.
        character->SetLocalRotation(engine::Quaternion::Euler(0, float(i) * 180.0f, 0));
        ups.push_back(engine::DOMove(character, point->Position(), 0.5f).SetEase(engine::Ease::OutBack));
        // Each rise takes 0.5 seconds but the next starts after 0.25, so the second character sets
        // off when the first is halfway through its move.
        co_await engine::WaitForSeconds{0.25f};
    }
    for (auto& up : ups) co_await up.WaitForCompletion();
    GameEventManager::TriggerHideIconMegafone();
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerShowButtonRepetition();
    InitHint();
}

void AssociationGame::RemoveCurrentObject(engine::SceneObject* character)
{
    if (_isBusy || !character) return;
    // Raised before the routine starts, so a second tap cannot slip in while the first is being
    // judged.
    _isBusy = true;
    StopHint();
    StartRoutine(TapFlow(character));
}

engine::Routine AssociationGame::TapFlow(engine::SceneObject* character)
{
    auto* condition = character->GetComponent<NumberDragCondition>();
    // 0 stands for no open question, so a character numbered 0 can never count as right.
    const bool right = condition && _currentNumber != 0 && condition->number == _currentNumber;
    // A wrong tap leaves the round as it is. Workers keep taps shut out until the wrong sound has
    // ended; in the other variant the sound is not awaited, and the player can try again at once.
    if (!right) {
        if (!_workers) {
            if (HasItemActionSounds()) AudioClipExtensions::PlaySound(itemActionSounds.wrongSound(), 1, false);
        } else if (HasItemActionSounds()) {
            if (auto* worker = character->GetComponent<PickWorker>()) worker->ActivateWrongAction();
            co_await AudioClipExtensions::PlaySoundAsync(itemActionSounds.wrongSound(), 1, false);
        }
        InitHint();
        _isBusy = false;
        co_return;
    }

    ++_stage;
    // Closes the question, so InitHint does nothing until DoStage sets the next number.
    _currentNumber = 0;
    if (HasItemActionSounds()) AudioClipExtensions::PlaySound(itemActionSounds.rightSound, 1, false);
    // A Ref and not a plain pointer, because waits follow and the item may be gone before the
    // shrink below, which checks it again.
    engine::Ref<NumberDragCondition> answered;
    if (!items.empty()) {
        answered = items.front();
        // The item leaves the list now, since DoStage takes whatever stands at the front.
        items.erase(items.begin());
    }
    if (auto* item = answered.Get()) {
        auto* itemTransform = item->GetTransform();
        if (!_workers) {
            co_await engine::DOMove(itemTransform, character->GetTransform()->Position(), 0.25f).WaitForCompletion();
            if (auto* animal = character->GetComponent<PickAnimal>()) animal->ActivateRightAction();
        } else {
            auto* worker = character->GetComponent<PickWorker>();
            AudioClipExtensions::PlaySound(*itemFly, 1, false);
            if (auto* b = bubble.Get()) engine::DOFade(b, 0.0f, 0.25f);
            if (auto* sprite = item->GetComponent<engine::SpriteRenderer>()) engine::DOFade(sprite, 0.0f, 0.25f);
            // The item flies to the worker's tool slot, and ActivateRightAction then shows the
            // attachment there as it arrives.
            const auto target = worker ? worker->GetAttachmentSlotPosition() : character->GetTransform()->Position();
            co_await engine::DOMove(itemTransform, target, 0.25f).WaitForCompletion();
            if (worker) worker->ActivateRightAction();
            StopTaskAudio();
        }
        // Copied and not referenced, so the clip stays valid whatever happens to the list during
        // the wait.
        const auto praise = taskComplimentSounds.empty() ? kNoClip : taskComplimentSounds.front();
        co_await AudioClipExtensions::PlaySoundAsync(praise, 1, false);
        if (!taskComplimentSounds.empty()) taskComplimentSounds.erase(taskComplimentSounds.begin());
        if (!_workers && answered)
            co_await engine::DOScale(itemTransform, 0.0f, 0.25f).SetEase(engine::Ease::InBack).WaitForCompletion();
    }
    // With an iterationCount of 3, the right answer that raises _stage from 3 to 4 ends the game.
    if (_stage > iterationCount) {
        EndGameHandler();
        co_return;
    }
    // Awaited and not just started, so taps stay shut out until the next round is set up.
    co_await DoStage();
    _isBusy = false;
}

void AssociationGame::EndGameHandler() { StartRoutine(EndFlow()); }

engine::Routine AssociationGame::EndFlow()
{
    // More than one path can ask for the end; the flag lets only the first through, so the finish
    // is raised once.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* b = bubble.Get()) co_await engine::DOFade(b, 0.0f, 1.0f).WaitForCompletion();
    StopTaskAudio();
    if (!complimentSounds.empty()) {
        const auto& praise = complimentSounds[std::size_t(engine::Random::Range(0, int(complimentSounds.size())))];
        co_await AudioClipExtensions::PlaySoundAsync(praise, 1, false);
    }
    _isBusy = false;
    GameEventManager::TriggerFinish();
}

void AssociationGame::InitHint()
{
    auto* controller = hint.Get();
    if (!controller || _currentNumber == 0) return;
    for (auto& slot : slots) {
        auto* t = slot.Get();
        auto* condition = t ? t->GetSceneObject()->GetComponent<NumberDragCondition>() : nullptr;
        if (!condition || condition->number != _currentNumber) continue;
        engine::Ref<AssociationGame> self = this;
        // Start and end are the same point, which makes this a tap hint and not a drag. When the
        // hint calls back, it is set up again for the question open at that time; the Ref is
        // checked first in case the game is gone.
        controller->StartHint(t->Position(), t->Position(), [self] {
            if (auto* game = self.Get()) game->InitHint();
        });
        return;
    }
}

void AssociationGame::StopHint()
{
    if (auto* controller = hint.Get()) controller->StopHintAndHand();
}

void AssociationGame::InitStopHint() { StopHint(); }

void GameController::OnButtonRepetitionClick()
{
    AudioClipExtensions::PlaySoundIfNotPlaying(FirstTaskSound(), 1, false);
}

void GameController_Professions41::OnButtonRepetitionClick()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // A repeat already running is stopped first, so that two routines do not both switch the
    // button and the icon.
    if (_taskAudioCotask) StopRoutine(_taskAudioCotask);
    _taskAudioCotask = StartRoutine(PlayTaskAudio());
}

engine::Routine GameController_Professions41::PlayTaskAudio()
{
    // The front sound is still this round's task, because DoStage drops it only when the next
    // round begins.
    _taskAudio = AudioClipExtensions::PlaySoundIfNotPlaying(FirstTaskSound(), 1, false);
    while (engine::SoundManager::IsPlaying(_taskAudio)) co_yield nullptr;
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
}

void GameController_Professions41::StopTaskAudio()
{
    if (_taskAudioCotask) {
        StopRoutine(_taskAudioCotask);
        // The stopped routine never reaches its own last lines, so the icon has to be hidden here.
        GameEventManager::TriggerHideIconMegafone();
    }
    if (_taskAudio != AudioClipExtensions::kNone) engine::SoundManager::Stop(_taskAudio);
}

bool GameController_Professions41::ScreenTouchedThisFrame()
{
    if (engine::Input::GetMouseButtonDown(0)) return true;
    // Only a touch that began in this frame counts; a finger held down does not restart the hint
    // again and again.
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

void GameController_Professions41::Update()
{
    auto* controller = hint.Get();
    if (!controller || controller->GetTransform()->ChildCount() == 0 || !ScreenTouchedThisFrame()) return;
    // A new touch anywhere, even one that hits no character, starts the hint over. With no
    // question open, InitHint returns at once and the hint just stays off.
    StopHint();
    InitHint();
}

} // namespace GameContents::OblasterCompany_association_beea28b9
