/*
 * Plays a number game round by round: each card has to be dropped on the slot that carries its
 * number. Start checks the settings and launches ShowScene, which fills the slots and cards,
 * speaks the task and then gives control to the player. OnEndTouchAsync judges every drop and,
 * once nothing is left unplaced, reads the numbers out and calls NextRound. WhatNext either runs
 * ShowScene again or ends with WinGame. The routines share _round, _slots and _panelItems, and
 * hold cards as Ref because a card can vanish during a wait.
 */
#include "GameContents/games/sequencing/dunnawaycompany_sequencing_f9727a5a/GameController.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"
#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <string>

namespace GameContents::dunnawaycompany_sequencing_f9727a5a {

void GameController::Awake()
{
    if (_testButton) {
        _testButton->GetSceneObject()->SetActive(false);
        // The hidden button stays wired, so activating its object gives a way to NextRound without
        // placing a card.
        _testButton->OnClick().AddListener(this, &GameController::NextRound);
    }
}

void GameController::Start()
{
    _round = 0;
    // Clearing comes before the checks, so an early return leaves no slot showing.
    ClearScene();
    // What cannot be played is told first, and alone: the game goes back without its hint or music.
    const std::string where = "GameController \"" + Name() + "\"";
    // ShowScene, PopulateScene and WhatNext use _settings without a test of their own; they rely
    // on this one.
    if (!_settings || _settings->RoundColors().empty()) {
        engine::ContentFaults::Report(GetSceneObject(), where, "_settings", "no rounds to play");
        return;
    }
    // Every number of a round needs a slot of its own, or the round can never be completed.
    const auto slots = size_t(std::count_if(_slots.begin(), _slots.end(), [](const auto& slot) { return bool(slot); }));
    const auto& rounds = _settings->RoundColors();
    // All rounds are checked before the first is shown, so a bad round 3 stops the game at once
    // and not halfway through.
    for (size_t r = 0; r < rounds.size(); ++r)
        if (rounds[r].roundSet.size() > slots) {
            engine::ContentFaults::Report(GetSceneObject(), where, "_slots",
                                          "round " + std::to_string(r) + " has " + std::to_string(rounds[r].roundSet.size()) +
                                              " numbers and only " + std::to_string(slots) + " slots");
            return;
        }
    // A number below 0 has no digits to show: its card would be blank and its place unknowable.
    for (size_t r = 0; r < rounds.size(); ++r)
        for (size_t k = 0; k < rounds[r].roundSet.size(); ++k)
            if (const int number = rounds[r].roundSet[k].number; number < 0) {
                engine::ContentFaults::Report(GetSceneObject(), where,
                                              "_settings._rounds[" + std::to_string(r) + "].roundSet[" +
                                                  std::to_string(k) + "].number",
                                              "the number " + std::to_string(number) + " is below 0: no card can show it");
                return;
            }
    MakeHintAndStartMusic();
    StartRoutine(ShowScene());
}

void GameController::OnDestroy()
{
    RoundGameBase::OnDestroy();
    // The listener is bound to this object and must not outlive it.
    if (_testButton) _testButton->OnClick().RemoveAllListeners();
}

// Slots are only switched off, never removed, because PopulateScene reuses them. With five slots
// and a round of three numbers, the last two stay hidden.
void GameController::ClearScene()
{
    ClearPanelAndPlaceGroups();
    for (const auto& slot : _slots)
        if (slot) slot->GetSceneObject()->SetActive(false);
}

engine::Routine GameController::ShowScene()
{
    OpenRound();
    co_await PopulateScene();
    SlideIn();
    const auto voice = _round == 0 ? _settings->IntroSound() : _settings->TaskSound(0);
    PlaySound(voice, true);
    // Control is enabled only after the voice has had its full length, so no card can be dragged
    // while the task is spoken.
    co_await engine::WaitForSeconds{engine::ClipSeconds(voice)};
    EnableControl();
}

engine::Routine GameController::PopulateScene()
{
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    const auto& rounds = _settings->RoundColors();
    if (_round < 0 || _round >= int(rounds.size())) co_return;
    const auto& round = rounds[std::size_t(_round)];
    // Slot i takes entry i, while cards are dealt to random panel positions. Each position leaves
    // this list once drawn, so no two cards share one.
    std::vector<int> freePositions;
    for (int i = 0; i < int(_slots.size()); ++i) freePositions.push_back(i);
    const auto& blueprint = _settings->PanelItemBlueprint();
    for (int i = 0; i < int(round.roundSet.size()); ++i) {
        const auto& entry = round.roundSet[std::size_t(i)];
        if (i < int(_slots.size()) && _slots[std::size_t(i)]) {
            _slots[std::size_t(i)]->GetSceneObject()->SetActive(true);
            _slots[std::size_t(i)]->Init(entry.number, _settings.get(), entry.downscale);
        }
        if (i >= int(_itemPositions.size())) continue;
        if (freePositions.empty()) {
            // More entries than slots: a card would have no place of its own.
            engine::Log::Error("GameController: round " + std::to_string(_round) + " has more entries than slots; " +
                               std::to_string(entry.number) + " gets no card");
            continue;
        }
        // The upper bound is exclusive. With [0, 1, 2] left, pick 1 takes position 1 and leaves
        // [0, 2]; another pick of 1 then takes position 2.
        const int pick = engine::Random::Range(0, int(freePositions.size()));
        const int position = freePositions[std::size_t(pick)];
        freePositions.erase(freePositions.begin() + pick);
        // Named by its number, so that a script or a test can find the card of a number.
        if (auto* card = MakePanelItem(blueprint, position, std::to_string(entry.number)))
            card->Init(entry.number, _settings.get(), entry.downscale);
    }
}

void GameController::WhatNext()
{
    // _round must already be the index of the round to play next: with three rounds, 0 to 2 show a
    // scene and 3 wins the game.
    if (_round < int(_settings->RoundColors().size())) {
        ClearScene();
        StartRoutine(ShowScene());
        return;
    }
    StartRoutine(WinGame());
}

bool GameController::AnyUnlocked() const
{
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked()) return true;
    return false;
}

// Picks a random card that is not locked yet and points from it to the first slot with the same
// number.
void GameController::ShowHint()
{
    std::vector<DraggableItem*> unlocked;
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked()) unlocked.push_back(card.Get());
    if (!unlocked.empty()) {
        auto* card = unlocked[std::size_t(engine::Random::Range(0, int(unlocked.size())))];
        for (const auto& slot : _slots)
            if (slot && slot->Number() == card->Number()) {
                if (_hint) _hint->Show(card->GetTransform()->Position(), slot->GetTransform()->Position());
                break;
            }
    }
    ResetHint();
}

// The first overlapping slot in _slots order wins, even if the card touches two. On false, slot is
// null.
bool GameController::IsOverlapped(DraggableItem* item, Slot*& slot) const
{
    slot = nullptr;
    for (const auto& candidate : _slots) {
        if (!candidate) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(candidate->GetTransform());
        if (DragPlaceKit::Calculations::IsOverlappingWithCenter(item->Rect(), rect)) {
            slot = candidate.Get();
            return true;
        }
    }
    return false;
}

engine::Routine GameController::OnEndTouchAsync(engine::Ref<DraggableItem> item)
{
    if (!item) co_return;
    SetUnlockedInteractable(true);
    Slot* slot = nullptr;
    if (!IsOverlapped(item.Get(), slot)) {
        item->StartRoutine(item->MoveBack());
    } else if (slot->Number() != item->Number()) {
        // The card cannot be grabbed again while it shows the mistake; SetUnlockedInteractable
        // below frees it afterwards.
        item->IsInteractable(false);
        co_await item->StartRoutine(item->ShowWrong());
        if (!item) co_return;
        item->StartRoutine(item->MoveBack());
    } else {
        item->IsInteractable(false);
        // Locking must come before AnyUnlocked is asked, or the last card would still count as
        // unplaced.
        item->IsLocked(true);
        item->GetTransform()->SetParent(slot->GetTransform(), true);
        item->StartRoutine(item->MovePlace({0, 0, 0}));
        // The last card's sound is awaited, since StopAllSounds below would cut it off. Earlier
        // ones play in the background so that the player can go on.
        if (!AnyUnlocked()) co_await SoundAndBounce(item);
        else StartRoutine(SoundAndBounce(item));
    }
    SetUnlockedInteractable(true);
    // Everything below runs only when the round is complete.
    if (RearmHintWhileUnplaced()) co_return;
    _isWinAnimated = true;
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
    // The loop waits between cards, so it walks a copy that changes to _panelItems cannot disturb.
    const auto cards = _panelItems;
    for (const auto& card : cards) co_await SoundAndBounce(card);
    const auto* common = Common();
    const auto compliment = common ? common->GetRandomCompliment() : nullptr;
    PlaySoundEffect(compliment);
    co_await engine::WaitForSeconds{engine::ClipSeconds(compliment)};
    NextRound();
}

engine::Routine GameController::SoundAndBounce(engine::Ref<DraggableItem> card)
{
    if (!card) co_return;
    const auto* common = Common();
    const auto clip = common ? common->NumberSound(card->Number()) : nullptr;
    PlaySoundEffect(clip);
    // The bounce falls in the middle of the spoken number: for a 2 second clip it starts after 1
    // second, and the routine ends after 2.
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip) / 2};
    if (card) DragPlaceKit::DriftExtension::DOBounceScaleOnTouch(card->GetTransform(), 1.05f, 0.1f);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip) / 2};
}

} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a
