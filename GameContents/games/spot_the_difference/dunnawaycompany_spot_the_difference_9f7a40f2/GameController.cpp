/*
 * Plays up to five rounds in which the right one of two cards is dragged onto the round's place.
 * Start looks for the first playable round; ShowScene fills and slides in the scene, then opens
 * control; OnEndTouchAsync judges each drop and, after a right one, calls NextRound. WhatNext
 * shows the next playable round or ends the game. The shared _round indexes professions, places
 * and pictures alike, and later steps use it unchecked because PlayableFrom has vetted it.
 */
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/GameController.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2 {

namespace {
std::string Count(std::size_t n) { return std::to_string(n) + " of " + std::to_string(GameController::Rounds); }
} // namespace

// The range is tested before the index is cast to an unsigned type. A missing scene picture does
// not count against a round, as PopulateScene can do without it.
bool GameController::IsPlayable(int round) const
{
    if (!_settings || !_panelItemBlueprint || round < 0 || round >= Rounds) return false;
    if (round >= int(_settings->Professions().size())) return false;
    return round < int(_slots.size()) && _slots[std::size_t(round)];
}

// Tests `round` itself first: if only place 1 is missing, a search from 1 gives 2 and a search
// from 0 gives 0.
int GameController::PlayableFrom(int round) const
{
    while (round < Rounds && !IsPlayable(round)) ++round;
    return round;
}

// Null when the index lies outside the list or its entry is empty, so callers have to check.
Slot* GameController::CurrentSlot() const
{
    return _round >= 0 && _round < int(_slots.size()) ? _slots[std::size_t(_round)].Get() : nullptr;
}

void GameController::LogMissingData() const
{
    if (!_settings) {
        engine::Log::Error("GameController: no settings; no round can be played");
        return;
    }
    if (!_panelItemBlueprint) engine::Log::Error("GameController: no card template; no round can be played");
    if (_settings->Professions().size() < std::size_t(Rounds))
        engine::Log::Error("GameController: professions for " + Count(_settings->Professions().size()) +
                           " rounds; the others are left out");
    // Empty entries count as missing just like a list that is too short: five places with one
    // empty are reported as "4 of 5".
    std::size_t slots = 0, images = 0;
    for (int i = 0; i < Rounds; ++i) {
        if (i < int(_slots.size()) && _slots[std::size_t(i)]) ++slots;
        if (i < int(_itemsOnScene.size()) && _itemsOnScene[std::size_t(i)]) ++images;
    }
    if (slots < std::size_t(Rounds))
        engine::Log::Error("GameController: places on the scene for " + Count(slots) + " rounds; the others are left out");
    if (images < std::size_t(Rounds))
        engine::Log::Error("GameController: pictures on the scene for " + Count(images) +
                           " rounds; the others show none");
    if (_itemPositions.size() < 2)
        engine::Log::Error("GameController: fewer than two card places; a card stands where its template puts it");
}

void GameController::Start()
{
    _round = 0;
    ClearScene();
    MakeHintAndStartMusic();
    LogMissingData();
    // Too short a scene plays the rounds it has and still ends the game.
    _round = PlayableFrom(0);
    // With nothing playable the search returns 5, and the game goes straight to its end.
    if (_round >= Rounds) {
        StartRoutine(WinGame());
        return;
    }
    StartRoutine(ShowScene());
}

// Hides the places and pictures of all rounds, so that PopulateScene need only switch on those of
// the current one.
void GameController::ClearScene()
{
    ClearPanelAndPlaceGroups();
    for (const auto& slot : _slots)
        if (slot) slot->GetSceneObject()->SetActive(false);
    for (const auto& image : _itemsOnScene)
        if (image) image->GetSceneObject()->SetActive(false);
}

engine::Routine GameController::ShowScene()
{
    OpenRound();
    // The intro is played and waited for in the first round shown, which need not be round 0.
    // Control opens only after it; later rounds open it right after SlideIn is called.
    const bool first = !_introPlayed;
    co_await PopulateScene();
    SlideIn();
    if (first) {
        _introPlayed = true;
        PlaySound(_settings->IntroSound(), true);
        co_await engine::WaitForSeconds{engine::ClipSeconds(_settings->IntroSound())};
    }
    EnableControl();
    ResetHint();
}

engine::Routine GameController::PopulateScene()
{
    // A copy, so it stays valid across the frames waited for below. The index is unchecked and
    // relies on _round being playable.
    const auto profession = _settings->Professions()[std::size_t(_round)];
    if (_roundImage) _roundImage->SetSprite(profession.SceneImage);
    if (_round < int(_itemsOnScene.size()))
        if (auto* image = _itemsOnScene[std::size_t(_round)].Get()) {
            image->SetSprite(profession.OnSceneItem);
            image->GetSceneObject()->SetActive(true);
        }
    if (auto* slot = CurrentSlot()) {
        slot->GetSceneObject()->SetActive(true);
        slot->Init();
    }
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Draws 0 or 1: on 0 the right card takes place 0 and the wrong one place 1, on 1 they swap.
    const bool correctFirst = engine::Random::Range(0, 2) == 0;
    auto* correct = MakePanelItem(_panelItemBlueprint, correctFirst ? 0 : 1, "Correct");
    auto* wrong = MakePanelItem(_panelItemBlueprint, correctFirst ? 1 : 0, "Wrong");
    if (correct) correct->Init(profession.PanelCorrectItem, true, _settings.get());
    if (wrong) wrong->Init(profession.PanelWrongItem, false, _settings.get());
    // Both cards take the size of place 0; if that is missing or has no RectTransform, they keep
    // their own.
    auto* size = _itemPositions.empty() ? nullptr : dynamic_cast<engine::RectTransform*>(_itemPositions[0].Get());
    if (size)
        for (auto* item : {correct, wrong})
            if (item && item->Rect()) item->Rect()->SetSizeDelta(size->GetRect().Size());
}

void GameController::WhatNext()
{
    // The search begins at _round itself, so the index must have moved on before this call or the
    // same round would be shown again.
    _round = PlayableFrom(_round);
    if (_round < Rounds) {
        ClearScene();
        StartRoutine(ShowScene());
        return;
    }
    StartRoutine(WinGame());
}

void GameController::ShowHint()
{
    if (_finished) return;
    DraggableItem* correct = nullptr;
    for (const auto& item : _panelItems)
        if (item && item->IsCorrect()) {
            correct = item.Get();
            break;
        }
    auto* slot = CurrentSlot();
    if (correct && slot && _hint) _hint->Show(correct->GetTransform()->Position(), slot->GetTransform()->Position());
    // Reached even when there was no card or place to point at; only a finished game leaves the
    // hint alone.
    ResetHint();
}

bool GameController::IsOverlapped(DraggableItem* item, Slot*& slot) const
{
    // Only this round's place counts; the others are hidden.
    slot = CurrentSlot();
    return slot && DragPlaceKit::Calculations::IsOverlappingWithCenter(item->Rect(), slot->Rect());
}

// A miss sends the card back, a wrong card wobbles first, and a right one is locked into the place
// and ends the round. The card is held by Ref because it may be destroyed while the routine waits.
engine::Routine GameController::OnEndTouchAsync(engine::Ref<DraggableItem> item)
{
    if (!item) co_return;
    SetUnlockedInteractable(true);
    Slot* slot = nullptr;
    if (!IsOverlapped(item.Get(), slot)) {
        item->StartRoutine(item->MoveBack());
        EnableControl();
        co_return;
    }
    item->IsInteractable(false);
    if (!item->IsCorrect()) {
        ResetHint();
        co_await item->StartRoutine(item->ShowWrong());
        // The card may have gone during the wobble, so it is checked again before use.
        if (!item) co_return;
        item->StartRoutine(item->MoveBack());
        item->IsInteractable(true);
        co_return;
    }
    SetUnlockedInteractable(false);
    item->IsLocked(true);
    const auto* common = Common();
    const auto compliment = common ? common->GetRandomCompliment() : nullptr;
    PlaySoundEffect(compliment);
    // Keeping the world position lets the card glide from where it was dropped to the local origin
    // of the place instead of jumping.
    item->GetTransform()->SetParent(slot->GetTransform(), true);
    item->StartRoutine(item->MovePlace({0, 0, 0}));
    if (auto* rect = item->Rect(); rect && slot->Rect())
        engine::DOSizeDelta(rect, slot->Rect()->GetRect().Size(), ResizeDuration);
    // The round changes only once the compliment has had its full length.
    co_await engine::WaitForSeconds{engine::ClipSeconds(compliment)};
    ResetHint();
    NextRound();
}

} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2
