/*
 * Runs a tapping game in which pictures travel over the canvas until they are tapped or reach
 * their target. Awake starts the load, LoadHandler checks the content and calls Init, and spawning
 * begins only after the intro. Spawn is a routine that starts its own successor, so the chain
 * lasts until cleanup or until no picture can be made. _items owns the pictures in flight, and
 * RemoveItem takes them out after a tap as well as after a finished journey. In the Fun type a
 * full bar leads through GameEnd and GameOver to Destroy and the finish event.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType4/GameController.h"

#include "GameContents/kits/tap_kit/TapItem.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::OblasterCompany_tap_TapType4 {

using TapKit::MiniGameData;

void GameController::Awake()
{
    // The intro is asked for through a lambda because _miniGameData is still empty here;
    // LoadHandler fills it.
    if (!StartLoading(TapKit::Loader::Form::Burst, "CanvasTapType4",
                      [this] { return _miniGameData ? _miniGameData->GetIntro() : nullptr; }) ||
        !_canvas)
        return;
    _back = _canvas->Find("Back");
    if (auto* bar = _canvas->Find("ProgressBar")) _bar = std::make_unique<TapKit::FillBar>(bar->GetSceneObject(), kBarMax);
}

void GameController::LoadHandler()
{
    _commomData = _loader->BurstCommonData();
    _miniGameData = _loader->ItemData();
    if (!_commomData || !_miniGameData || !_canvas || !_back) {
        engine::Log::Error("[GameController] the scene lacks CanvasTapType4/Back or the content its data; the game does not start");
        return;
    }
    Init();
    if (_commomData->GameMusic()) engine::SoundManager::PlayMusic(_commomData->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    const float ratio = MiniGameData::RATIO();
    if (_miniGameData->GameType() == MiniGameData::Type::Fun) {
        if (_bar) {
            _bar->MoveFrom(_bar->Position() + engine::Vector3{0, 150 * ratio, 0});
            _bar->OnComplete.Add(this, &GameController::GameEnd);
        } else {
            engine::Log::Warning("[GameController] the counted game has no ProgressBar: it is played without the bar");
        }
    }
    _creator = std::make_unique<TapKit::Creator<Item>>();
    _items.clear();
    TapKit::SpeakThen(*this, _miniGameData->GetIntro(), 1.0f, [this] { IntroHandler(); });
    _blasts.clear();
    if (auto blastTemplate = _miniGameData->Blast()) {
        if (auto* made = blastTemplate->Instantiate(_back.Get())) {
            made->SetActive(false);
            _creator->TakeItBack(made);
        }
    }
    MakeHint(_commomData->Cursor());
    _input = std::make_unique<TapKit::InputController>();
    if (!_miniGameData->IsItSpriteGame() && !_miniGameData->IsItRigboneGame())
        engine::Log::Warning("[GameController] the content has no item sprites for its mode; no picture is made");
}

void GameController::IntroHandler()
{
    if (_cleaned) return;
    if (_voice) _voice->TaskPlayHandler();
    StartRoutine(Spawn());
    if (_miniGameData->Acceleration() > 0) StartRoutine(SpeedUp());
}

// Each step takes Acceleration off the travel time after 5 s and starts the next while more than 2
// s remain. With 1.5 the time goes 6, 4.5, 3, 1.5 and then stays, so the last step can end below
// 2.
engine::Routine GameController::SpeedUp()
{
    co_await engine::WaitForSeconds{5.0f};
    if (_cleaned) co_return;
    _time -= _miniGameData->Acceleration();
    if (_time > 2) StartRoutine(SpeedUp());
}

// Size in canvas units, which callers multiply by RATIO to get positions. A canvas that is no
// RectTransform, or whose rect has no area, is replaced by the screen size.
engine::Vector2 GameController::CanvasSize() const
{
    if (auto* rt = dynamic_cast<engine::RectTransform*>(_canvas.Get())) {
        const auto r = rt->GetRect();
        if (r.width > 0 && r.height > 0) return {r.width, r.height};
    }
    return {float(engine::Screen::Width()), float(engine::Screen::Height())};
}

bool GameController::Crossing() const
{
    return _miniGameData && _miniGameData->IsItRigboneGame() && _miniGameData->Blast();
}

std::unique_ptr<Item> GameController::MakeItem()
{
    const auto& data = *_miniGameData;
    const bool characters = data.IsCharacterMode();
    if (!characters && !data.IsItSpriteGame() && data.IsItRigboneGame()) {
        // Skeleton pictures: one new instance of template t per spawn.
        const int t = engine::Random::Range(0, int(data.Rigbones().size()));
        const auto& prefab = data.Rigbones()[size_t(t)];
        auto* view = prefab ? prefab->Instantiate() : nullptr;
        if (!view) {
            engine::Log::Warning("[GameController] skeleton template " + std::to_string(t) + " is missing; no picture is made");
            return nullptr;
        }
        auto item = std::make_unique<RigboneItem>(view);
        item->Init(t, t);
        return item;
    }
    const int count = characters ? int(data.CharArray().size()) : data.ItemSpriteCount();
    if (count <= 0 || data.ItemSpriteCount() <= 0) return nullptr;
    const int t = engine::Random::Range(0, count);
    // A sprite picture handed back by RemoveItem is used again with its view and components; a new
    // one is built only when the creator has none to give.
    auto item = _creator->TakeItem();
    if (!item) {
        auto* view = engine::SceneObject::CreateWith<engine::RectTransform>("Item", _canvas.Get());
        view->AddComponent<engine::Image>();
        if (characters) {
            item = std::make_unique<CharItem>(view);
            auto* second = engine::SceneObject::CreateWith<engine::RectTransform>("Char", view->GetTransform());
            second->AddComponent<engine::Image>()->SetRaycastTarget(false);
            item->AddSecondView(second);
        } else {
            item = std::make_unique<Item>(view);
        }
    }
    // A character picture draws its sprite independently of its character: character 3 on sprite 1
    // speaks sound 3 and bursts in colour 1. In sprite mode both are the same index.
    const int b = characters ? engine::Random::Range(0, data.ItemSpriteCount()) : t;
    item->Init(t, b);
    item->SetView(data.GetItem(b), characters ? data.GetChar(t) : nullptr);
    return item;
}

engine::Routine GameController::Spawn()
{
    // The wait follows the travel time, so faster pictures also come closer together: 1.4 to 2 s
    // at 6 s, 0.7 to 1 s at 3 s.
    co_await engine::WaitForSeconds{engine::Random::Range(_time * 0.7f / 3, _time / 3)};
    if (_cleaned) co_return;
    auto made = MakeItem();
    if (!made) co_return;
    Item* item = made.get();
    auto* view = item->View();
    if (!view->GetComponent<engine::Button>()) view->AddComponent<engine::Button>();
    auto* tapItem = view->GetComponent<TapKit::TapItem>();
    if (!tapItem) tapItem = view->AddComponent<TapKit::TapItem>();
    tapItem->SetItem([item] { item->Tap(); });
    item->onTap = [this](Item* tapped) { Tap(tapped); };
    _items.push_back(std::move(made));
    const bool crossing = Crossing();
    item->Deploy(crossing ? GetAnyPosition(*item) : GetPosition(*item), _canvas.Get());
    const float ratio = MiniGameData::RATIO();
    // Worked out after Deploy, because both targets depend on where the picture now stands. A
    // rising one goes straight up: 200 high on a 1080 canvas at ratio 1, it travels from y -100 to
    // 1180.
    const engine::Vector3 target =
        crossing ? GetAnyPositionTo(*item) : engine::Vector3{item->Position().x, (CanvasSize().y + item->Height() / 2) * ratio, 0};
    item->OnMoveComplete.Add(this, &GameController::MoveToHandler);
    // The duration is fixed at this moment, so a later SpeedUp changes only the pictures spawned
    // after it.
    item->MoveTo(target, _time);
    // Deploy made the picture the last sibling, which would draw it over the bar.
    if (_bar) _bar->PutOnTop();
    StartRoutine(Spawn());
}

engine::Vector3 GameController::GetPosition(const Item& item)
{
    // From the initial x of -1 the first flip gives 1, and a is half the canvas width; the next
    // gives -1, and a is 0. On a 1920 canvas a 200-wide picture starts between 1060 and 1820, then
    // between 100 and 860.
    _currentSide = -_currentSide;
    const auto size = CanvasSize();
    const float w = item.Width(), h = item.Height();
    const float a = size.x / 2 * (_currentSide.x + 1) / 2;
    const float x = engine::Random::Range(a + w / 2, a + size.x / 2 - w / 2);
    const float ratio = MiniGameData::RATIO();
    return {x * ratio, -h / 2 * ratio, 0};
}

engine::Vector3 GameController::GetAnyPosition(const Item& item)
{
    int e = 0, d = 0, c = 0;
    // Exactly one of e and d must be 1, which leaves four edges: bottom (1, 0), top (1, 2), left
    // (0, 1) and right (2, 1); c picks a half of that edge. The previous spawn's edge is rejected.
    // The initial side (-1, 0) matches none, so the first picture may use any.
    do {
        e = engine::Random::Range(0, 3);
        d = engine::Random::Range(0, 3);
        c = engine::Random::Range(0, 2);
    } while (e == d || (e != 1 && d != 1) || (float(e) == _currentSide.x && float(d) == _currentSide.y));
    _currentSide = {float(e), float(d)};
    const auto size = CanvasSize();
    const float W = size.x, H = size.y, w = item.Width(), h = item.Height();
    float x = 0, y = 0;
    if (e == 1) {
        x = engine::Random::Range(W / 2 * float(c) + w / 2, W / 2 + W / 2 * float(c) - w / 2);
        y = d == 0 ? -h / 2 : H + h / 2;
    } else {
        y = engine::Random::Range(H / 2 * float(c) + h / 2, H / 2 + H / 2 * float(c) - h / 2);
        x = e == 0 ? -w / 2 : W + h / 2;
    }
    const float ratio = MiniGameData::RATIO();
    return {x * ratio, y * ratio, 0};
}

// The start edge is read back from the position, so the picture must already be deployed outside
// the canvas; one inside gets its own position as target. The end point is drawn within two
// picture widths or heights of the middle, so paths usually slant.
engine::Vector3 GameController::GetAnyPositionTo(const Item& item)
{
    const auto size = CanvasSize();
    const float W = size.x, H = size.y, w = item.Width(), h = item.Height();
    const float ratio = MiniGameData::RATIO();
    const auto p = item.Position();
    if (p.y < 0 || p.y > H * ratio) {
        const float x = engine::Random::Range(W / 2 - 2 * w, W / 2 + 2 * w);
        return {x * ratio, (p.y < 0 ? H + h / 2 : -h / 2) * ratio, 0};
    }
    const float y = engine::Random::Range(H / 2 - 2 * h, H / 2 + 2 * h);
    if (p.x < 0) return {(W + w / 2) * ratio, y * ratio, 0};
    if (p.x > W * ratio) return {(-w / 2) * ratio, y * ratio, 0};
    return p;
}

void GameController::MoveToHandler(Item* item)
{
    item->OnMoveComplete.Remove(this, &GameController::MoveToHandler);
    RemoveItem(item);
}

// In a skeleton game the item is destroyed before this returns, so callers must not use it
// afterwards. One that is no longer in _items is withdrawn but not handed on a second time.
void GameController::RemoveItem(Item* item)
{
    // The hand leaves a picture that goes.
    if (_hint && _hint->Cursor() && item->View() && _hint->Cursor()->GetTransform()->Parent() == item->View()->GetTransform())
        _hint->Stop();
    if (auto* rig = dynamic_cast<RigboneItem*>(item)) rig->OnBlowComplete.Remove(this, &GameController::RemoveItem);
    item->Withdraw();
    auto it = std::find_if(_items.begin(), _items.end(), [item](const auto& p) { return p.get() == item; });
    if (it == _items.end()) return;
    auto owned = std::move(*it);
    _items.erase(it);
    // Skeleton pictures are made per spawn and go; sprite pictures are kept for the next.
    if (_miniGameData && _miniGameData->IsItRigboneGame()) owned->Destroy();
    else if (_creator) _creator->TakeItBack(std::move(owned));
}

void GameController::Tap(Item* item)
{
    if (_cleaned) return;
    if (_hint) _hint->Stop();
    RestartHintTimer();
    // Only the address is compared until the picture is known to be in _items, so a tap on one
    // already removed neither sounds nor counts.
    const bool onScreen = std::any_of(_items.begin(), _items.end(), [item](const auto& p) { return p.get() == item; });
    if (!onScreen) return;
    Play(_commomData->GetTap());
    Play(_miniGameData->GetCharSound(item->Type()));
    auto* rig = dynamic_cast<RigboneItem*>(item);
    if (!_miniGameData->Blast() && rig) {
        // Skeleton pictures without a blast burst by themselves and go when that ends.
        rig->OnBlowComplete.Add(this, &GameController::RemoveItem);
        // The listener must be in place before this call: without a "tap" animation Blow raises
        // OnBlowComplete at once, and RemoveItem then destroys the picture.
        rig->Blow();
    } else {
        if (auto* blast = _creator->GetBlast(item->BaseType(), _miniGameData->GetColor(item->BaseType()))) {
            blast->OnStopped.Add(this, &GameController::RemoveBlast);
            if (blast->IsRigbone()) blast->Deploy(item->Position(), item->BaseType());
            else blast->Deploy(item->Position(), nullptr);
            _blasts.push_back(blast);
        } else {
            engine::Log::Error("tapItem Destroyed");
        }
        MoveToHandler(item);
    }
    ++_bursts;
    if (_bar) _bar->Increase();
}

// The listener goes first, because Tap adds it again whenever the creator hands out a blast.
// Entries whose blast has vanished are swept out as well.
void GameController::RemoveBlast(TapKit::Blast* blast)
{
    blast->OnStopped.Remove(this, &GameController::RemoveBlast);
    if (_creator) _creator->TakeItBack(blast->GetSceneObject());
    std::erase_if(_blasts, [blast](const auto& b) { return !b || b.Get() == blast; });
}

void GameController::ShowHint()
{
    if (_cleaned || _items.empty()) return;
    if (_hint) {
        _hint->Stop();
        _hint->Show(_items[_items.size() / 2]->View());
    }
    RestartHintTimer();
}

void GameController::GameEnd()
{
    // The endless game's bar only fills.
    if (_miniGameData->GameType() != MiniGameData::Type::Fun || !_bar) return;
    _bar->OnComplete.Remove(this, &GameController::GameEnd);
    const float ratio = MiniGameData::RATIO();
    const auto away = _bar->Position() + engine::Vector3{0, 150 * ratio, 0};
    // Content that speeds up ends when the bar has left. Other content ends after the wait for its
    // end clip, so the bar gets no callback there and GameOver is not called twice.
    if (_miniGameData->Acceleration() != 0) {
        _bar->MoveTo(away, [this] { GameOver(); });
        return;
    }
    _bar->MoveTo(away, nullptr);
    auto end = _miniGameData->Clip("end");
    Play(end);
    StartRoutine(TapKit::WaitForSound(end, 1.0f, [this] { GameOver(); }));
}

void GameController::GameOver()
{
    // The bar's move or the sound wait may finish after cleanup, and the finish event must not
    // follow then.
    if (_cleaned) return;
    engine::Log::Info("[GAME OVER]");
    Destroy();
    GameEventManager::TriggerFinish();
}

void GameController::Destroy()
{
    engine::Log::Info("[OnDestroy]");
    CloseShared();
    for (auto& blast : _blasts)
        if (auto* b = blast.Get()) {
            // Detached first, since RemoveBlast erases from _blasts and would upset this loop if
            // destroying a blast raised OnStopped.
            b->OnStopped.Remove(this, &GameController::RemoveBlast);
            b->Destroy();
        }
    _blasts.clear();
    for (auto& item : _items) item->Destroy();
    _items.clear();
    ReleaseData(_bar, _commomData, _miniGameData);
    _back = nullptr;
}

} // namespace GameContents::OblasterCompany_tap_TapType4
