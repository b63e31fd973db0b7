/*
 * Runs the whack game from loading to the finish event. Once the data is there, Init lays the
 * field and speaks the intro, after which TaskHandler starts the first Spawn. Spawn sends the
 * current item down, pops up another and sets a timer that calls it again; a correct Tap calls it
 * at once and, in counted games, adds a step to the bar. The full bar leads through GameEnd and
 * GameOver to Destroy. Clearing `_canvas` is the stop signal that Spawn, Tap and SpeedUp check.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/GameController.h"

#include "GameContents/kits/tap_kit/TapItem.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::OblasterCompany_tap_TapType5 {

using TapKit::MiniGameData;

void GameController::Awake()
{
    // The intro is fetched through a callback because `_miniGameData` is set only later, in
    // LoadHandler.
    if (!StartLoading(TapKit::Loader::Form::Whack, "CanvasTapType5",
                      [this] { return _miniGameData ? _miniGameData->GetIntroSound() : nullptr; }))
        return;
    _voice->resubscribeAfterWholeSeconds = true;
    if (!_canvas) return;
    if (auto* bar = _canvas->Find("ProgressBar")) _bar = std::make_unique<TapKit::FillBar>(bar->GetSceneObject(), kBarMax, true);
}

void GameController::LoadHandler()
{
    _commomData = _loader->BurstCommonData();
    _miniGameData = _loader->ItemData();
    if (!_commomData || !_miniGameData || !_canvas) {
        engine::Log::Error("[GameController] the scene lacks CanvasTapType5 or the content its data; the game does not start");
        return;
    }
    Init();
    if (_commomData->GameMusic()) engine::SoundManager::PlayMusic(_commomData->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    _started = true;
    _creator = std::make_unique<HoleCreator>(_miniGameData);
    if (!_behaviour) _behaviour = GetSceneObject()->AddComponent<BasicBehaviour>();
    if (_miniGameData->GameType() != MiniGameData::Type::Endless) {
        if (_bar) {
            // The bar comes in from 150 design units above its place; GameEnd sends it back up by
            // the same distance.
            _bar->MoveFrom(_bar->Position() + engine::Vector3{0, 150 * MiniGameData::RATIO(), 0});
            _bar->OnComplete.Add(this, &GameController::GameEnd);
        } else {
            engine::Log::Warning("[GameController] the counted game has no ProgressBar: it is played without the bar and never ends");
        }
    } else if (_bar) {
        // An endless scene with a bar: hits are not counted, so the field never stops.
        engine::Log::Warning("[GameController] the endless game has a ProgressBar; it stays hidden and counts nothing");
    }
    _covers = {};
    _behaviour->FillTheField(*_creator, _canvas.Get(), _covers);
    // Nothing pops up until the intro has been spoken.
    TapKit::SpeakThen(*this, _miniGameData->GetIntroSound(), 1.0f, [this] { TaskHandler(); });
    MakeHint(_commomData->Cursor());
}

void GameController::TaskHandler()
{
    // The intro's callback may come after the game has been torn down.
    if (_cleaned) return;
    if (_voice) _voice->TaskPlayHandler();
    Spawn();
    if (_miniGameData && _miniGameData->GameType() == MiniGameData::Type::Endless) StartRoutine(SpeedUp());
}

// Every 5 seconds the interval shrinks by one step and the routine starts itself again. A step
// that lands at or below 1.5, say at 1.4, is set to 1.5 and ends the chain. Spawn picks up the new
// value at its next timer.
engine::Routine GameController::SpeedUp()
{
    co_await engine::WaitForSeconds{5.0f};
    if (!_canvas) co_return;
    _time -= MiniGameData::Acceleraton;
    if (_time > 1.5f) StartRoutine(SpeedUp());
    else _time = 1.5f;
}

void GameController::Spawn()
{
    if (!_canvas || !_behaviour || !_creator) return;
    Hide();
    // Draws again until the hole differs from the last one; at the first spawn `_currentIndex` is
    // -1, so any hole will do.
    int k = engine::Random::Range(0, int(_covers.size()));
    while (k == _currentIndex) k = engine::Random::Range(0, int(_covers.size()));
    Item* item = _behaviour->GetItem(k, *_creator);
    _currentIndex = k;
    if (!item || !item->View()) {
        engine::Log::Warning("[GameController] no item for hole " + std::to_string(k));
        return;
    }
    const engine::Vector3 at = _covers[size_t(k)] ? _covers[size_t(k)]->Position() : engine::Vector3{};
    item->Deploy(at, _canvas.Get());
    // Tap compares this name with the current item's, so a touch on an item from another hole is
    // ignored.
    item->View()->SetName("Item" + std::to_string(k));
    auto* tap = item->View()->GetComponent<TapKit::TapItem>();
    // Reused items keep their tap component, so one is added only the first time.
    if (!tap) tap = item->View()->AddComponent<TapKit::TapItem>();
    tap->SetController([this](const std::string& name) { Tap(name); });
    // Upper-row items go to sibling place 1, lower-row items to a place counted from the end: 12
    // children give 7. Kinds with an item per hole replace this in GetIndex.
    int s = k >= 3 ? 1 : _canvas->ChildCount() - 5;
    s = _behaviour->GetIndex(item, s);
    item->ShowUp(s);
    _behaviour->Open(item->Cover());
    // After a hit the new item comes up with the tap sound instead of the up sound; clearing it
    // below gives spawns by timer the up sound again.
    Play(_tapSound ? _tapSound : _miniGameData->GetUpSound(_commomData->GeneralUpSound()));
    _currentItem = item;
    _tapSound = nullptr;
    if (_bar) _bar->PutUnder();
    // The old timer goes first, so an item that follows a hit gets the full interval and not the
    // rest of the previous one.
    if (_spawnDelay.IsActive()) _spawnDelay.Kill();
    _spawnDelay = engine::Sequence::Create();
    _spawnDelay.AppendInterval(_time).AppendCallback([this] { Spawn(); }).SetLink(GetSceneObject());
}

void GameController::Hide()
{
    if (!_currentItem) return;
    // Subscribed before the item is told to hide, because OnHide comes at once when the skeleton
    // has no "down".
    _currentItem->OnHide.Add(this, &GameController::HideHandler);
    _currentItem->Hide();
    if (_behaviour) _behaviour->Close(_currentItem->Cover());
}

void GameController::HideHandler(Item* item)
{
    // Each Hide or Tap subscribes anew, so the handler removes itself to run once per return.
    item->OnHide.Remove(this, &GameController::HideHandler);
    if (_creator) _creator->TakeItBack(item);
}

void GameController::Tap(const std::string& name)
{
    if (!_canvas || !_currentItem || !_currentItem->View() || name != _currentItem->View()->Name()) return;
    if (_hint) _hint->Stop();
    RestartHintTimer();
    Item* item = _currentItem;
    item->OnHide.Add(this, &GameController::HideHandler);
    item->Tap();
    if (_behaviour) _behaviour->Close(item->Cover());
    // Cleared before Spawn, whose Hide would otherwise play "down" over the running "tap".
    _currentItem = nullptr;
    _tapSound = _miniGameData->GetTapSound();
    Spawn();
    if (!_bar || _miniGameData->GameType() == MiniGameData::Type::Endless) return;
    ++_hits;
    // Read before the bar grows, so the first hit sees 0 and the twentieth 19.
    const int count = _bar->Count;
    const auto number = _commomData->GetNumSound(count);
    Play(number);
    if (count != kBarMax - 1) {
        _bar->Increase();
        return;
    }
    // The twentieth hit: nothing more spawns or is hit; the bar's last step after the number.
    _canvas = nullptr;
    // The delayed step fills the bar, which raises OnComplete and so starts GameEnd.
    StartRoutine(TapKit::WaitForSound(number, 0.6f, [this] {
        if (_bar) _bar->Increase();
    }));
}

// Points 150 design units above the item and restarts the timer, so the hint comes again while no
// one taps.
void GameController::ShowHint()
{
    if (!_currentItem || !_hint) return;
    const auto at = _currentItem->Position();
    _hint->Show(at.x, at.y + 150 * MiniGameData::RATIO(), at.z);
    RestartHintTimer();
}

void GameController::GameEnd()
{
    _bar->OnComplete.Remove(this, &GameController::GameEnd);
    // The last hit has already popped up another item, which goes down here.
    Hide();
    const auto target = _bar->Position() + engine::Vector3{0, 150 * MiniGameData::RATIO(), 0};
    if (auto end = _miniGameData->GetEndSound()) {
        // With an end sound the move gets no callback: the sound's end calls GameOver, and a
        // second call from the bar would finish the game twice.
        _bar->MoveTo(target, nullptr);
        Play(end);
        StartRoutine(TapKit::WaitForSound(end, 1.0f, [this] { GameOver(); }));
        return;
    }
    _bar->MoveTo(target, [this] { GameOver(); });
}

void GameController::GameOver()
{
    engine::Log::Info("[GAME OVER]");
    // Comes before Destroy, which hands the data to ReleaseData.
    if (_miniGameData) _miniGameData->ReleaseResources();
    Destroy();
    GameEventManager::TriggerFinish();
}

void GameController::Destroy()
{
    // Stopped first, so no spawn can start during the teardown.
    if (_spawnDelay.IsActive()) _spawnDelay.Kill();
    CloseShared();
    _currentItem = nullptr;
    _tapSound = nullptr;
    ReleaseData(_bar, _commomData, _miniGameData);
    if (auto* behaviour = _behaviour.Get()) behaviour->Destroy();
    _behaviour = nullptr;
}

} // namespace GameContents::OblasterCompany_tap_TapType5
