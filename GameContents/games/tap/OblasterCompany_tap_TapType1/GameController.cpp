/*
 * Runs a game of finding pictures hidden under a grid of covers. Once the content has loaded,
 * pictures appear in random cells while the task is spoken, and then every cell gets a cover and
 * the pictures are withdrawn. A tap is turned into a cell number, which opens the cover there and,
 * if a picture lies beneath, sends it to its slot in the progress bar. Pictures move from _items
 * to _found as they are discovered, and cell numbers tie items, covers and the children of Back
 * together. When the bar is full and nothing is flying, it slides away and the game is cleaned up
 * and finished.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType1/GameController.h"

#include "GameContents/kits/tap_kit/Release.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::OblasterCompany_tap_TapType1 {

using TapKit::MiniGameData;

void GameController::Awake()
{
    // The task is fetched through a lambda because _miniGameData is still null here; LoadHandler
    // fills it later.
    if (!StartLoading(TapKit::Loader::Form::Covers, "CanvasTapType1",
                      [this] { return _miniGameData ? _miniGameData->GetTask() : nullptr; }))
        return;
    if (_canvas) _back = _canvas->Find("Back");
}

void GameController::LoadHandler()
{
    _commomData = _loader->CommonData();
    _miniGameData = _loader->ItemData();
    // Back needs at least one child because CopyOfCell uses the first one as the template for
    // pictures and covers.
    if (!_commomData || !_miniGameData || !_canvas || !_back || _back->ChildCount() == 0) {
        engine::Log::Error("[GameController] the scene lacks CanvasTapType1/Back or the content its data; the game does not start");
        return;
    }
    Init();
    if (_commomData->GameMusic()) engine::SoundManager::PlayMusic(_commomData->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    const float ratio = MiniGameData::RATIO();
    if (auto* barView = _canvas->Find("ProgressBar")) {
        _bar = std::make_unique<TapKit::Bar>(barView->GetSceneObject());
        _bar->Fill(*_miniGameData);
        // The bar slides in from 200 units, scaled by the ratio, above its place. At a ratio of
        // 0.5 it starts 100 higher; MoveToHandler sends it back up by the same distance.
        _bar->MoveFrom(_bar->Position() + engine::Vector3{0, 200 * ratio, 0});
    } else {
        engine::Log::Error("[GameController] the canvas has no ProgressBar");
    }

    if (auto blastTemplate = _commomData->Blast()) {
        if (auto* made = blastTemplate->Instantiate(_canvas.Get())) {
            auto* blast = made->GetComponent<TapKit::Blast>();
            if (!blast) blast = made->AddComponent<TapKit::Blast>();
            _blast = blast;
            made->SetActive(false);
            blast->Init(_miniGameData->Particle());
        }
    }
    if (!_blast) engine::Log::Error("[GameController] the common asset has no tap effect");

    // The covers wait for the task's speech while the filling starts right away, which gives the
    // player time to see where the pictures are.
    TapKit::SpeakThen(*this, _miniGameData->GetTask(), 0.6f, [this] { BeginCoverItems(); });
    StartRoutine(FillTheField());

    MakeHint(_commomData->Cursor());

    _input = std::make_unique<TapKit::InputController>();
    _input->OnTap.Add(this, &GameController::Tap);
}

engine::SceneObject* GameController::CopyOfCell(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name,
                                                bool touchable) const
{
    // The copy goes under the canvas and not under Back, whose child count must stay equal to the
    // number of cells.
    auto* made = engine::Instantiate(_back->GetChild(0)->GetSceneObject(), _canvas.Get());
    made->SetName(name);
    if (auto* image = made->GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
        // Must follow SetSprite, since the native size is taken from the sprite.
        image->SetNativeSize();
        image->SetRaycastTarget(touchable);
    }
    return made;
}

// Draws distinct cells by removing each pick from the list. If position 5 is drawn twice, the
// first draw gives cell 5 and the second cell 6, because 5 has gone. ITEMS_COUNT must not exceed
// 24, or the list would run empty.
std::vector<int> GameController::GetItemCells()
{
    std::vector<int> cells;
    for (int i = 0; i < 24; ++i) cells.push_back(i);
    std::vector<int> picked;
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        const int at = engine::Random::Range(0, int(cells.size()));
        picked.push_back(cells[size_t(at)]);
        cells.erase(cells.begin() + at);
    }
    return picked;
}

engine::Routine GameController::FillTheField()
{
    _items.clear();
    const auto cells = GetItemCells();
    const bool ordered = _miniGameData->HasOrder();
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        // _back is checked again on each round because Destroy can clear it during the wait below.
        if (!_back || cells[size_t(i)] >= _back->ChildCount()) break;
        auto* view = CopyOfCell(_miniGameData->GetItem(i), "Item" + std::to_string(i), false);
        // An ordered game fixes the item's type to its number from the start; otherwise it begins
        // as −1.
        auto item = std::make_unique<TapKit::Item>(view, cells[size_t(i)], ordered ? i : -1);
        const auto at = _back->GetChild(cells[size_t(i)])->Position();
        item->Appear(at.x, at.y);
        _items.push_back(std::move(item));
        Play(_commomData->AppearSound());
        co_await engine::WaitForSeconds{0.1f};
    }
}

void GameController::BeginCoverItems()
{
    if (_cleaned) return;
    Play(_commomData->CoveringSound());
    StartRoutine(CoverItems());
}

engine::Routine GameController::CoverItems()
{
    _covers.clear();
    const int cells = _back ? _back->ChildCount() : 0;
    for (int i = 0; i < cells; ++i) {
        auto* view = CopyOfCell(_miniGameData->GetCover(), "Cover" + std::to_string(i), true);
        auto cover = std::make_unique<TapKit::Cover>(view);
        const auto at = _back->GetChild(i)->Position();
        cover->Appear(at.x, at.y);
        // Covers are added in the order of Back's children, so _covers[k] lies over cell k.
        // GetIndex and Tap rely on this.
        _covers.push_back(std::move(cover));
        co_await engine::WaitForSeconds{0.01f};
    }
    // Reached only after the last cover is in place, so the pictures are withdrawn while covered
    // and the player does not see them go.
    TaskPlayHandler();
    DisableItems();
}

void GameController::DisableItems()
{
    for (auto& item : _items) item->Withdraw();
}

void GameController::TaskPlayHandler()
{
    if (_voice) _voice->TaskPlayHandler();
}

// Turns a position into a cell number measured from the first cover's centre; half a pitch is
// added so that a cell reaches equally far to both sides. With p = 100, an offset of (130, 90)
// gives 1.8 and 1.4, so column 1, row 1 and cell 1 + kColumns. Cells must therefore be laid out by
// rising x, then rising y. A negative row gives a negative number, and one too high a number past
// the covers; Tap rejects both.
int GameController::GetIndex(engine::Vector3 position) const
{
    if (_covers.empty()) return -1;
    const float p = kPitch * MiniGameData::RATIO();
    const auto origin = _covers.front()->Position();
    const float column = std::trunc((position.x - origin.x + p / 2) / p);
    const float row = std::trunc((position.y - origin.y + p / 2) / p);
    // A column past either side would wrap into the next row's cells.
    if (column < 0 || column >= kColumns) return -1;
    return int(column) + kColumns * int(row);
}

void GameController::Tap(engine::Vector3 position)
{
    if (_cleaned) return;
    const int cell = GetIndex(position);
    if (cell < 0 || cell > 23 || cell >= int(_covers.size())) return;
    auto found = std::find_if(_items.begin(), _items.end(), [cell](const auto& item) { return item->Index() == cell; });
    TapKit::Item* item = found == _items.end() ? nullptr : found->get();
    auto& cover = _covers[size_t(cell)];
    cover->Withdraw();
    if (_blast) _blast->Deploy(cover->Position(), item);
    Play(_miniGameData->GetTap());
    if (item) {
        // Without a sound order the number comes from the bar's count, read before this picture
        // asks for its slot: at a count of 2, numbers[2] is played.
        const int n = _miniGameData->HasSoundOrder() ? item->Type() : (_bar ? _bar->Count : 0);
        // Ownership moves to _found before the empty entry is erased. The picture itself stays
        // where it is in memory, so the raw item pointer remains valid below.
        _found.push_back(std::move(*found));
        _items.erase(found);
        item->Show();
        Play(_commomData->FoundSound());
        const auto& numbers = _commomData->NumSounds();
        if (n >= 0 && n < int(numbers.size())) {
            _numbersPlayed.push_back(n);
            Play(numbers[size_t(n)]);
        } else {
            engine::Log::Warning("[GameController] no number clip " + std::to_string(n) + "; nothing is played");
        }
        // With a tap effect the flight waits until the effect completes; without one it starts at
        // once.
        if (_blast) _blast->OnComplete.Add(this, &GameController::MoveItem);
        else MoveItem(item);
    }
    // Any tap on a covered cell, hit or miss, puts the hint off. Once the last picture is found,
    // no new wait is started here.
    if (!_items.empty()) {
        if (_hint) _hint->Stop();
        RestartHintTimer();
    }
}

void GameController::MoveItem(TapKit::Item* item)
{
    // Unsubscribed first, so that the effect's later completions do not move a picture again
    // unless Tap subscribes anew.
    if (_blast) _blast->OnComplete.Remove(this, &GameController::MoveItem);
    if (!item || !_bar) return;
    Play(_commomData->MoveSound());
    item->OnMoveComplete.Add(this, &GameController::MoveToHandler);
    item->MoveTo(_bar->GetSlotPosition(item->Type()), nullptr);
    if (_miniGameData->GameType() == MiniGameData::Type::Fun) item->Scale();
}

void GameController::MoveToHandler(TapKit::Item* item)
{
    item->OnMoveComplete.Remove(this, &GameController::MoveToHandler);
    _bar->HideShadow(item->Type());
    item->Relocate(_bar->View() ? _bar->View()->GetTransform() : nullptr);
    Play(_commomData->IntoSound());
    // The bar leaves once every picture has landed in it, not when the last slot is handed
    // out: a picture still flying would be left behind.
    const bool flying = std::any_of(_found.begin(), _found.end(), [](const auto& f) { return f->IsActing(); });
    // The end flag lets the closing sound and the bar's departure happen only once.
    if (_bar->Count < ITEMS_COUNT || flying || end) return;
    end = true;
    Play(_miniGameData->GetEnd());
    const float ratio = MiniGameData::RATIO();
    _bar->MoveTo(_bar->Position() + engine::Vector3{0, 200 * ratio, 0}, [this] { GameEnd(); });
}

void GameController::ShowHint()
{
    if (_cleaned || _items.empty()) return;
    TapKit::Item* target = nullptr;
    // Picks the hidden picture with the highest cell number: of cells 3, 17 and 9 it is 17. The
    // hint thus keeps to one picture until that one is found.
    for (auto& item : _items)
        if (!target || item->Index() > target->Index()) target = item.get();
    if (_hint) {
        const auto at = target->Position();
        _hint->Stop();
        _hint->Show(at.x, at.y, at.z);
    }
    // Restarting the timer makes the hint come back for as long as pictures remain.
    RestartHintTimer();
}

void GameController::GameEnd()
{
    engine::Log::Info("[GAME OVER]");
    // Cleaning up comes before the finish is announced, so listeners are called when the game has
    // already let go of its content.
    Destroy();
    GameEventManager::TriggerFinish();
}

// Detaches the handlers first, then drops the pictures, covers and bar, and the content data last.
// The null checks allow it to run when loading never completed.
void GameController::Destroy()
{
    if (_input) _input->OnTap.Remove(this, &GameController::Tap);
    engine::Log::Info("[OnDestroy]");
    CloseShared();
    for (auto& cover : _covers) {
        auto* view = cover->View();
        // Only covers whose view is already switched off are destroyed here; for the others, just
        // the entry in the list goes.
        if (view && !view->ActiveSelf()) cover->Destroy();
    }
    if (_blast) {
        _blast->OnComplete.Remove(this, &GameController::MoveItem);
        _blast->Destroy();
    }
    _blast = nullptr;
    _items.clear();
    _covers.clear();
    TapKit::Release(_bar);
    _found.clear();
    _commomData.reset();
    if (_miniGameData) _miniGameData->Destroy();
    if (_loader) _loader->Destroy();
    _miniGameData.reset();
    _canvas = nullptr;
    // A null _back also ends a FillTheField that is still waiting between two pictures.
    _back = nullptr;
}

} // namespace GameContents::OblasterCompany_tap_TapType1
