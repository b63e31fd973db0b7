/*
 * Runs the boxes game round by round as a chain of routines. ShowScene fills the scene through
 * PopulateScene and then enables control; from there each drop is handled by OnEndTouchAsync. The
 * last drop to land leads through RoundComplete and NextRound to HideScene, whose callback
 * WhatNext either clears the scene and shows the next round or ends the game. The drops share
 * `_dropsInFlight` and `_isWinAnimated`, which keep a round from ending twice.
 */
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameController.h"

#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/RandomQueue.h"
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/Register.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"
#include "GameContents/kits/drag_place_kit/Snippets.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

namespace {
// The size a template's box or picture has, read without making it.
struct SizeOf {
    Size _size = Size::Big;
    template <class V>
    void Fields(V& v)
    {
        v("_size", _size);
    }
};

// `size` is written only on success, so a caller must test the result before reading it.
bool ReadSize(const std::shared_ptr<engine::Prefab>& blueprint, const char* component, Size& size)
{
    SizeOf of;
    if (!blueprint || !blueprint->ReadRootFields(kTypePrefix + "." + component, of)) return false;
    size = of._size;
    return true;
}

// Cuts the name at its first bracket: "Box(Clone)" becomes "Box". Without a bracket, find gives
// npos and the whole name is kept.
std::string BaseName(const engine::SceneObject* made)
{
    const auto& name = made->Name();
    return name.substr(0, name.find('('));
}
} // namespace

void GameController::Start()
{
    _round = 0;
    if (!_settings) engine::Log::Error("GameController: no settings; the boxes game cannot play");
    else if (_settings->Rounds().empty()) engine::Log::Error("GameController: the boxes game has no rounds");
    else if (_settings->BoxesBlueprints().empty()) engine::Log::Error("GameController: the boxes game has no boxes");
    if (_settings && _settings->TaskSounds().empty())
        engine::Log::Error("GameController: the boxes game has no task voice; the repeat button stays silent");
    ClearScene();
    MakeHintAndStartMusic();
    // The routines after this use `_settings` and its rounds without testing them again; this
    // condition is what permits it. A missing task voice does not stop the game.
    if (_settings && !_settings->Rounds().empty() && !_settings->BoxesBlueprints().empty()) StartRoutine(ShowScene());
}

// With three rounds this is true from `_round` 2 on.
bool GameController::IsLastRound() const { return _round >= int(_settings->Rounds().size()) - 1; }

void GameController::ClearScene()
{
    StopHint();
    KillSequence();
    DestroyPanelItems();
    for (const auto& box : _slots)
        if (box) engine::Object::Destroy(box->GetSceneObject());
    _slots.clear();
}

engine::Routine GameController::ShowScene()
{
    StopHint();
    OpenRound();
    co_await PopulateScene();
    if (_panelItems.empty()) {
        // Nothing of this round can be placed: it is passed over rather than never ending.
        engine::Log::Error("GameController: round " + std::to_string(_round) + " has no picture to place; skipped");
        // Set as in a won round, then straight to NextRound without a compliment. If no round has
        // a picture, the game passes through them all and reaches WinGame.
        _isWinAnimated = true;
        NextRound();
        co_return;
    }
    const auto* common = Common();
    if (common) PlaySoundEffect(common->AppearPanel());
    if (_round == 0) {
        const auto& intro = _settings->IntroSound();
        PlaySound(intro, true);
        // The wait keeps the task from talking over the intro. Control is enabled only after it,
        // so in the first round nothing can be dragged during the intro.
        if (intro) co_await engine::WaitForSeconds{intro->Length()};
        PlaySound(_settings->TaskSound(0), true);
    }
    EnableControl();
}

engine::Routine GameController::PopulateScene()
{
    const bool ipad = DragPlaceKit::Snippets::IsIpadScreenRatio();
    engine::Transform* parent = ipad ? _slotsParent4x3.Get() : _slotsParent.Get();
    if (!parent) {
        engine::Log::Error("GameController: no parent for the boxes on this screen; the other one serves");
        parent = ipad ? _slotsParent.Get() : _slotsParent4x3.Get();
    }
    co_yield nullptr;
    co_yield nullptr;
    RandomQueue<std::shared_ptr<engine::Prefab>> boxes(_settings->BoxesBlueprints());
    for (int i = 0; i < boxes.AmountOnCreate(); ++i) {
        const auto blueprint = boxes.Dequeue();
        auto* made = blueprint ? blueprint->Instantiate(parent) : nullptr;
        auto* box = made ? made->GetComponent<Box>() : nullptr;
        if (!box) {
            engine::Log::Error("GameController: a box template makes no box; left out");
            if (made) engine::Object::Destroy(made);
            continue;
        }
        made->SetName(BaseName(made));
        box->Init(_settings.get());
        _slots.emplace_back(box);
    }
    for (const auto& box : _slots) {
        if (box) box->Show();
        co_await engine::WaitForSeconds{ShowStep};
    }
    RandomQueue<RoundSet> sets(_settings->Rounds()[std::size_t(_round)].roundSets);
    auto* itemsParent = _rightPanel ? _rightPanel->ItemsParent() : nullptr;
    for (int i = 0; i < sets.AmountOnCreate(); ++i) {
        const RoundSet set = sets.Dequeue();
        const auto blueprint = ItemBlueprintOf(set.size);
        // A picture without a box of its size could never be placed and would keep the round open
        // for good. This is why the boxes are made before the pictures.
        if (!blueprint || !HasBoxOf(set.size)) {
            engine::Log::Error(std::string("GameController: no ") + (blueprint ? "box" : "picture template") +
                               " of size " + std::to_string(int(set.size)) + "; the picture is left out");
            continue;
        }
        auto* made = blueprint->Instantiate(itemsParent);
        if (made && !made->GetComponent<DraggableItem>()) {
            engine::Log::Error("GameController: the picture template makes no size picture");
            engine::Object::Destroy(made);
            continue;
        }
        auto* card = AdoptPanelItem(made, "_" + (set.sprite ? set.sprite->Name() : std::to_string(i)));
        // The static_cast relies on the check above, which turned away templates without a
        // DraggableItem.
        if (auto* item = static_cast<DraggableItem*>(card)) item->Init(set.sprite);
    }
    if (DragPlaceKit::Snippets::IsIpadScreenRatio() && _rightPanel) _rightPanel->SetWidth(IpadPanelWidth);
    // The layout places the cells once and is frozen, so no cell moves when a body leaves it.
    if (_rightPanel) _rightPanel->EnableLayoutGroup(true);
    co_yield nullptr;
    co_yield nullptr;
    if (_rightPanel) _rightPanel->EnableLayoutGroup(false);
    for (const auto& card : _panelItems) {
        if (const auto* common = Common()) PlaySoundEffect(common->AppearItem());
        if (card) card->Show();
        co_await engine::WaitForSeconds{ShowStep};
    }
}

std::shared_ptr<engine::Prefab> GameController::ItemBlueprintOf(Size size) const
{
    for (const auto& blueprint : _settings->ItemsBlueprints()) {
        Size of;
        if (ReadSize(blueprint, "DraggableItem", of) && of == size) return blueprint;
    }
    return nullptr;
}

bool GameController::HasBoxOf(Size size) const
{
    for (const auto& box : _slots)
        if (box && box->GetSize() == size) return true;
    return false;
}

// The first match in `_slots` order wins when a picture lies over two boxes.
Box* GameController::IsOverlapped(const engine::RectTransform* item) const
{
    for (const auto& box : _slots)
        if (box && DragPlaceKit::Calculations::IsOverlappingWithCenter(item, box->Rect())) return box.Get();
    return nullptr;
}

engine::Routine GameController::OnEndTouchAsync(engine::Ref<DragPlaceKit::DraggableItem> card)
{
    // Held as a Ref because the card or box may be destroyed during the waits below; they are
    // tested again after them.
    engine::Ref<DraggableItem> item = dynamic_cast<DraggableItem*>(card.Get());
    if (!item) co_return;
    // Counts drops still being animated. If two right drops overlap, the first to land finds 1
    // left and returns; the second finds 0 and ends the round.
    ++_dropsInFlight;
    SetUnlockedInteractable(true);
    engine::Ref<Box> box = IsOverlapped(item->Content());
    const auto* common = Common();
    if (!box) {
        item->StartRoutine(item->MoveBack());
    } else if (box->GetSize() != item->GetSize()) {
        item->IsInteractable(false);
        if (common) PlaySoundEffect(common->WrongSfx());
        co_await item->StartRoutine(item->ShowWrong());
        if (item) item->StartRoutine(item->MoveBack());
    } else {
        item->IsInteractable(false);
        // Locked before the first wait, since other drops call SetUnlockedInteractable(true) in
        // the meantime.
        item->IsLocked(true);
        if (common) PlaySoundEffect(common->RightSfx());
        if (box->From()) co_await item->StartRoutine(item->MovePlace(box->From()->Position()));
        if (item && box) {
            // The body changes parent between the two moves, with its world position kept, so it
            // does not jump before sinking from From to To.
            if (auto* body = item->Content(); body && box->ItemParent()) body->SetParent(box->ItemParent(), true);
            if (box->To()) co_await item->StartRoutine(item->MovePlace(box->To()->Position()));
        }
        if (box) box->CloseCap();
    }
    --_dropsInFlight;
    SetUnlockedInteractable(true);
    // Counts every handled drop, also wrong ones and those over no box; NextRound sets it back to
    // 0.
    ++step;
    engine::Log::Info(std::to_string(step));
    if (RearmHintWhileUnplaced()) co_return;
    // The round ends once, when its last drop has landed, whatever else came down with it.
    if (_dropsInFlight > 0 || _isWinAnimated) co_return;
    co_await RoundComplete();
}

engine::Routine GameController::RoundComplete()
{
    // Raised before the compliment's wait, so a drop landing during it cannot start a second
    // ending.
    _isWinAnimated = true;
    EndRoundVoices();
    const auto* common = Common();
    const auto compliment = common ? common->GetRandomCompliment() : nullptr;
    // The last round skips the compliment and goes on at once.
    if (!IsLastRound() && compliment) {
        PlaySoundEffect(compliment);
        co_await engine::WaitForSeconds{compliment->Length()};
    }
    NextRound();
}

void GameController::NextRound()
{
    step = 0;
    // Raised before the hiding starts, so WhatNext already sees the new index; IsLastRound has to
    // be asked earlier, as RoundComplete does.
    ++_round;
    engine::Log::Info(std::to_string(_round));
    StartRoutine(HideScene([this] { WhatNext(); }));
}

engine::Routine GameController::HideScene(std::function<void()> callback)
{
    StopHint();
    KillSequence();
    if (const auto* common = Common()) PlaySoundEffect(common->DisappearPanel());
    for (const auto& box : _slots) {
        if (box) box->Hide();
        co_await engine::WaitForSeconds{ShowStep};
    }
    // Gives the last box time to shrink before the callback may destroy it in ClearScene.
    co_await engine::WaitForSeconds{HideWait};
    if (callback) callback();
}

void GameController::WhatNext()
{
    // With three rounds, indices 0 to 2 play and 3 goes to WinGame.
    if (_round < int(_settings->Rounds().size())) {
        ClearScene();
        StartRoutine(ShowScene());
    } else {
        StartRoutine(WinGame(false));
    }
}

void GameController::ShowHint()
{
    // The target for a card is the first box of its size, or null if there is none.
    ShowHintToTarget([this](const DragPlaceKit::DraggableItem* card) -> engine::Transform* {
        const auto* item = dynamic_cast<const DraggableItem*>(card);
        for (const auto& box : _slots)
            if (item && box && box->GetSize() == item->GetSize()) return box->GetTransform();
        return nullptr;
    });
}

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
