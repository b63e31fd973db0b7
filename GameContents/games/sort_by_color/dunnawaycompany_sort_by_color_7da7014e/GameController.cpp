/*
 * Plays one round per pipe. Start checks the settings and launches ShowScene, which fills the side
 * panel, slides the scene in and opens control. Each finished drag then reaches OnEndTouchAsync,
 * where a right drop goes through PlaceRight to start the water, and the drop that leaves nothing
 * unplaced runs RoundComplete. WhatNext either shows the round that _round now points at or ends
 * the game. _round, _slots and _isWinAnimated are shared by these coroutines, so they are read
 * again after waits.
 */
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/GameController.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e {

using DragPlaceKit::DraggableBase;
using DragPlaceKit::DraggableItem;
using DragPlaceKit::Slot;

void GameController::Start()
{
    if (auto* background = _canvas ? _canvas->Find("Background") : nullptr)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(background)) rect->SetSizeDelta({4300, 2080});
    _round = 0;
    // These checks only log. What holds the game back is the condition on the last line of Start,
    // needed because ShowScene and PopulateScene use _settings without testing it.
    if (!_settings) engine::Log::Error("GameController: no settings; the pipes game cannot play");
    else if (_settings->RoundColors().empty()) engine::Log::Error("GameController: the pipes game has no rounds");
    else if (_pipes.size() < _settings->RoundColors().size())
        engine::Log::Error("GameController: fewer pipes than rounds; the rounds without a pipe are skipped");
    if (_settings && _settings->_extraSounds.size() < 2)
        engine::Log::Error("GameController: the pipes game wants two extra sounds; the missing ones stay silent");
    ClearScene();
    MakeHintAndStartMusic();
    if (_settings && !_settings->RoundColors().empty()) StartRoutine(ShowScene());
}

// Null when _round lies outside the list or its entry is empty, so callers must test the result.
Pipe* GameController::CurrentPipe() const
{
    if (_round < 0 || _round >= int(_pipes.size())) return nullptr;
    return _pipes[std::size_t(_round)].Get();
}

void GameController::ClearScene()
{
    StopHint();
    ClearPanelAndPlaceGroups(DragPlaceKit::MarkerPlace::WorldPosition);
    // All pipes are hidden, since PopulateScene switches on just the current one and never hides
    // its predecessor.
    for (const auto& pipe : _pipes)
        if (pipe) pipe->GetSceneObject()->SetActive(false);
}

engine::Routine GameController::ShowScene()
{
    OpenRound();
    co_await PopulateScene();
    SlideIn();
    // The intro holds back control in the first round only, for the clip's own length; with no
    // clip there is no wait.
    if (_round == 0) {
        const auto& intro = _settings->IntroSound();
        PlaySound(intro, true);
        if (intro) co_await engine::WaitForSeconds{intro->Length()};
    }
    EnableControl();
    PlaySound(_settings->TaskSound(0), true);
    ResetHint();
}

engine::Routine GameController::PopulateScene()
{
    co_yield nullptr;
    co_yield nullptr;
    // Cleared before the early return, so a round without a pipe leaves no slots of the previous
    // one behind.
    _slots.clear();
    auto* pipe = CurrentPipe();
    if (!pipe || _round >= int(_settings->RoundColors().size())) co_return;
    pipe->GetSceneObject()->SetActive(true);
    _slots = pipe->Slots();
    // Panel places not yet taken, one per pipe slot. Each draw removes its place, so no two items
    // share one: from {0, 1, 2} a pick of 1 gives place 1 and leaves {0, 2}, where a pick of 1
    // gives place 2.
    std::vector<int> free;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]) _slots[i]->Init(1.0f);
        free.push_back(int(i));
    }
    for (const auto& set : _settings->RoundColors()[std::size_t(_round)].roundSets) {
        if (free.empty()) {
            engine::Log::Error("GameController: a round has more items than its pipe has slots; the rest are left out");
            break;
        }
        const int pick = engine::Random::Range(0, int(free.size()));
        const int place = free[std::size_t(pick)];
        free.erase(free.begin() + pick);
        auto* made = _rightPanel ? _rightPanel->InstantiateItem(_settings->PanelBlueprint(), place) : nullptr;
        if (auto* item = AdoptPanelItem(made, std::string("_") + ColorName(set.colorType))) {
            item->DraggableBase::Init(set.colorType, _settings.get());
            if (item->_image && set.sprite) item->_image->SetSprite(set.sprite);
        }
    }
}

void GameController::PlaceRight(DraggableItem* item, Slot* slot, int track)
{
    // Locked before any movement starts. The item keeps its world position under the new parent,
    // then MovePlace brings it to the local origin.
    item->IsLocked(true);
    item->GetTransform()->SetParent(slot->_elementsParent ? slot->_elementsParent.Get() : slot->GetTransform(), true);
    item->StartRoutine(item->MovePlace({0, 0, 0}));
    PlaySoundEffect(_settings->ExtraSound(0));
    // The callback runs half a second later, so it holds refs it can test and the pipe and colour
    // as they were at the drop. The fade, the second sound and the water then start together.
    engine::Ref<DraggableItem> placed = item;
    engine::Ref<Pipe> pipe = CurrentPipe();
    const int colour = item->ColorType();
    engine::DOLocalRotate(item->GetTransform(), {0, 0, 90}, 0.5f).SetLink(item->GetSceneObject()).OnComplete([this, placed, pipe, colour, track] {
        if (!placed) return;
        if (placed->_image) engine::DOFade(placed->_image.Get(), 0.0f, 0.5f).SetLink(placed->GetSceneObject());
        PlaySoundEffect(_settings->ExtraSound(1));
        if (pipe) pipe->PlayAnimation(colour, track);
    });
}

engine::Routine GameController::OnEndTouchAsync(engine::Ref<DraggableItem> item)
{
    // A drop that lands once the round is over ends nothing more.
    if (!item || _isWinAnimated) co_return;
    SetUnlockedInteractable(true);
    std::function<void(DraggableItem*, Slot*)> placeRight = [this](DraggableItem* placed, Slot* slot) {
        // The slot's index is the water's track: the third slot in _slots gives track 2.
        int track = 0;
        while (track < int(_slots.size()) && _slots[std::size_t(track)].Get() != slot) ++track;
        PlaceRight(placed, slot, track);
    };
    engine::Routine judging = JudgeColourDrop(item, IsOverlapped(item.Get()), placeRight);
    co_await std::move(judging);
    // The item may have gone while the drop was judged, and another drop may have begun the win,
    // hence the repeated checks.
    if (!item) co_return;
    SetUnlockedInteractable(true);
    if (RearmHintWhileUnplaced() || _isWinAnimated) co_return;
    co_await RoundComplete();
}

engine::Routine GameController::RoundComplete()
{
    // Set before the first wait, so a drop ending meanwhile cannot complete the round twice.
    _isWinAnimated = true;
    EndRoundVoices();
    if (const auto* common = Common()) PlaySoundEffect(common->GetRandomCompliment());
    co_await engine::WaitForSeconds{0.5f};
    co_await engine::WaitForSeconds{3.1f};
    NextRound();
}

void GameController::WhatNext()
{
    if (_settings && _round < int(_settings->RoundColors().size()) && CurrentPipe()) {
        ClearScene();
        StartRoutine(ShowScene());
    } else {
        // Rounds remain but the pipe is missing: with three rounds and two pipes, _round 2 logs
        // this and goes on to WinGame.
        if (_settings && _round < int(_settings->RoundColors().size()))
            engine::Log::Error("GameController: no pipe for round " + std::to_string(_round) + "; the game ends here");
        StartRoutine(WinGame());
    }
}

} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e
