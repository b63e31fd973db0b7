/*
 * Runs the game from loading to teardown. Once the content has arrived, LoadHandler fetches the
 * data and Init builds the shelf, its items, the engine and the drag input, in that order, because
 * each is built from the ones before. From then on the input's OnDrop leads to Drop, which gives
 * the item to the engine or sends it back, while the hint timer leads to ShowHint. _items owns the
 * items; the engine and the input hold plain pointers to them.
 */
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/GameController.h"

#include "GameContents/kits/tap_kit/Release.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::OblasterCompany_alchemy_4c45ade5 {

using TapKit::MiniGameData;

namespace {
// Shelf places 0 and 1 are the left items, 2 to 5 the right ones.
constexpr int kShelfItems = 6;

float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

void GameController::Awake()
{
    // No task voice: the cauldron shows no repeat button and listens to no hub event.
    if (!StartLoading(TapKit::Loader::Form::Alchemy, "CanvasAlchemyType1", nullptr)) return;
    // Without "Back" the reference stays empty, and LoadHandler then refuses to start.
    if (auto* canvas = _canvas.Get())
        if (auto* back = canvas->Find("Back")) _back = back;
}

void GameController::LoadHandler()
{
    if (_closed || !_loader) return;
    _commomData = _loader->BurstCommonData();
    _miniGameData = _loader->ItemData();
    // Returning here leaves _engine null, so Started() stays false and Drop and ShowHint do
    // nothing.
    if (!_commomData || !_miniGameData || !_canvas || !_back) {
        engine::Log::Error("[GameController] the scene lacks CanvasAlchemyType1/Back or the content its data; the game does not start");
        return;
    }
    Init();
    if (_commomData->GameMusic()) engine::SoundManager::PlayMusic(_commomData->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    SetScene();
    TapKit::SpeakThen(*this, _miniGameData->GetIntro(), 1.0f, [this] { IntroHandler(); });
    MakeHint(_commomData->Cursor());
    std::vector<Entities::Item*> items;
    for (auto& item : _items) items.push_back(item.get());
    auto input = std::make_unique<InputController>(std::move(items), _engine.get());
    // OnDrop belongs to this game's own input class, so it is subscribed before the pointer moves
    // into _input, which Input() has to cast back.
    input->OnDrop.Add(this, &GameController::Drop);
    _input = std::move(input);
}

void GameController::SetScene()
{
    auto* back = _back.Get();
    if (back->ChildCount() < 3)
        engine::Log::Warning("[GameController] Back has " + std::to_string(back->ChildCount()) + " children, not the engine and the shelf");
    auto* shelfView = back->ChildCount() > 2 ? back->GetChild(2)->GetSceneObject() : nullptr;
    auto* engineView = back->ChildCount() > 1 ? back->GetChild(1)->GetSceneObject() : nullptr;
    _shelf = std::make_unique<Entities::Shelf>(shelfView);
    // The items must be made while the shelf stands at its final place: each keeps its own place
    // on construction, and MoveBack returns to it.
    FillItems();
    const auto at = _shelf->Position();
    // The slide starts one scaled shelf height above the resting place.
    _shelf->MoveFrom({at.x, at.y + _shelf->Height() * MiniGameData::RATIO(), 0});
    std::vector<Entities::Item*> items;
    for (auto& item : _items) items.push_back(item.get());
    _engine = std::make_unique<Entities::Engine>(engineView, std::move(items), _miniGameData);
}

void GameController::FillItems()
{
    auto* shelf = _shelf->View() ? _shelf->View()->GetTransform() : nullptr;
    const int children = shelf ? shelf->ChildCount() : 0;
    if (children < kShelfItems) engine::Log::Warning("[GameController] the shelf holds " + std::to_string(children) + " items, not 6");
    // Children first, then the items: bringing an item to the front reorders the shelf.
    std::vector<engine::SceneObject*> views;
    for (int i = 0; i < kShelfItems && i < children; ++i) views.push_back(shelf->GetChild(i)->GetSceneObject());
    for (int i = 0; i < int(views.size()); ++i) {
        auto sprite = _miniGameData->GetItem(i);
        auto* image = views[size_t(i)]->GetComponent<engine::Image>();
        // An item without its picture stays hidden and out of play.
        if (!sprite || !image) {
            engine::Log::Warning("[GameController] item " + std::to_string(i) + " has no picture; it is left out");
            views[size_t(i)]->SetActive(false);
            continue;
        }
        image->SetSprite(sprite);
        // The item keeps its shelf place i, which can differ from its position in _items: if
        // picture 1 is missing, item 2 sits at _items[1]. Hence ItemAt searches by Index().
        _items.push_back(std::make_unique<Entities::Item>(views[size_t(i)], i, _commomData->TapSound()));
    }
}

Entities::Item* GameController::ItemAt(int shelfIndex) const
{
    for (auto& item : _items)
        if (item->Index() == shelfIndex) return item.get();
    return nullptr;
}

void GameController::IntroHandler()
{
    // The speech may end after Close.
    if (_closed) return;
    _introPlayed = true;
    GameEventManager::TriggerHideIconMegafone();
    RestartHintTimer();
}

void GameController::Drop(Entities::Item* item)
{
    RestartHintTimer();
    if (!item || !_engine || !_commomData) return;
    const bool left = item->Index() < 2;
    const auto own = left ? _engine->LeftSlot() : _engine->RightSlot();
    const auto other = left ? _engine->RightSlot() : _engine->LeftSlot();
    // On a screen 1080 high the reach is 64.8. A drop 50 across and 30 up from the slot is 58.3
    // away and counts; 60 across and 30 up is 67.1 and does not.
    const float reach = kSlotReach * float(engine::Screen::Height());
    const auto at = item->Position();
    if (Distance(at, own) < reach) {
        // Even the right slot refuses when it is already taken, and the item then sways back as
        // from a wrong one.
        if (!_engine->SetItem(item, _commomData->EffectSound())) {
            WrongDrop(item);
            return;
        }
        item->OnMoveComplete.Add(this, &GameController::MoveHandler);
        item->MoveTo(own, 0.2f);
        Play(_commomData->PutSound());
        return;
    }
    if (Distance(at, other) < reach) {
        WrongDrop(item);
        return;
    }
    item->MoveBack();
}

void GameController::WrongDrop(Entities::Item* item)
{
    // MoveBack has to follow the sway, since its arrival is what unblocks the item for the next
    // press.
    item->SwayOnce([item] { item->MoveBack(); });
    Play(_commomData->PutWrongSound());
}

void GameController::MoveHandler(TapKit::Item* item)
{
    // Serves one arrival only; the next placing of the same item subscribes again.
    if (item) item->OnMoveComplete.Remove(this, &GameController::MoveHandler);
}

void GameController::ShowHint()
{
    if (!_engine || !_hint) return;
    // With the left slot empty the hint drags item 0 there, otherwise item 2 to the right slot.
    // The timer restarts even when that item was left out of play.
    const bool leftTaken = _engine->HasLeftItem();
    auto* from = ItemAt(leftTaken ? 2 : 0);
    if (from) _hint->Show(from->Position(), leftTaken ? _engine->RightSlot() : _engine->LeftSlot());
    else engine::Log::Warning("[GameController] no item to show the hint on");
    RestartHintTimer();
}

void GameController::Close()
{
    // Runs once, however often it is called; OnDestroy calls it too.
    if (_closed) return;
    _closed = true;
    if (auto* input = Input()) input->OnDrop.Remove(this, &GameController::Drop);
    engine::SoundManager::StopAll();
    CloseShared();
    for (auto& item : _items) item->OnMoveComplete.Remove(this, &GameController::MoveHandler);
    // Items first: their views are the shelf's children.
    for (auto& item : _items) item->Destroy();
    // Destroy runs on the items, engine and shelf before any of them is freed, so the engine's
    // item pointers are still valid here.
    if (_engine) _engine->Destroy();
    if (_shelf) _shelf->Destroy();
    _items.clear();
    _engine.reset();
    _shelf.reset();
    TapKit::Release(_miniGameData);
    _commomData.reset();
    if (_loader) {
        _loader->Destroy();
        _loader->Dispose();
    }
}

void GameController::OnDestroy()
{
    Close();
    TapGame::OnDestroy();
}

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5
