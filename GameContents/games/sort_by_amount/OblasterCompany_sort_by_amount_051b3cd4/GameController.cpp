/*
 * Runs the two-round column game. Loading leads to LoadHandler and Init; once the blinds are
 * hidden, DeployItems deals the columns, ShuffleThreeTimes mixes them, and the player drags them
 * until Drop finds the row in order. GetOnTop then walks the character along the row and either
 * ends the game or closes the blinds for ResetScene. _counter steers the dealing and shuffling
 * routines, which restart each other, and _isActing shuts out input during the finale. _items is
 * the row from left to right and does not own its columns; _owned does.
 */
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/GameController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::OblasterCompany::SortByAmountType4 {

using Entities::Column;

namespace {
float Ratio() { return TapKit::MiniGameData::RATIO(); }
// A missing clip is skipped and gives -1 in place of a sound id.
int Play(const engine::AudioClipPtr& clip) { return clip ? engine::SoundManager::PlaySound(clip) : -1; }
} // namespace

// Left margin of a 4:3 area centred on the screen. The height is divided in whole numbers first:
// 1920 by 1080 gives 360 * 4 = 1440, so the margin is (1920 - 1440) / 2 = 240. A screen narrower
// than 4:3 gives a negative margin.
float GameController::Offset()
{
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    return float((w - (h / 3) * 4) / 2);
}

// Four columns are the base case; each further one shifts the pedestal 82 units left and 16 down.
// Before ratio and offset, n = 4 gives (366, 76) and n = 5 gives (284, 60).
engine::Vector3 GameController::PedestalPosition(int n)
{
    const int d = n - 4;
    return {float((3 - d) * 82 + 120) * Ratio() + Offset(), float(76 - 16 * d) * Ratio(), 0};
}

// Uses the same shift as PedestalPosition, so slot 0 stays 200 units right of the pedestal for
// every n. With n = 5, k = 2 and width 166, x is 164 + 320 + 332 = 816 before ratio and offset.
engine::Vector3 GameController::SlotPosition(int n, int k, float width)
{
    const int d = n - 4;
    return {(float((3 - d) * 82 + 320) + width * float(k)) * Ratio() + Offset(), float(76 - 16 * d) * Ratio(), 0};
}

void GameController::Awake()
{
    if (_templateData) {
        // Only 1 selects Wav; every other value falls back to MP3.
        _loader = std::make_unique<Loader>(*_templateData, Loader::SoundExtension(_soundExtension == 1 ? 1 : 0));
        _loader->OnComplete.Add(this, &GameController::LoadHandler);
    } else {
        engine::Log::Error("[GameController] no template data; nothing is loaded");
    }
    if (auto* canvas = engine::SceneObject::Find("CanvasSortByAmountType4")) _canvasTrans = canvas->GetTransform();
    if (auto* blinds = engine::SceneObject::Find("Blinds")) _ui = blinds->AddComponent<TapKit::UIController>();
}

void GameController::Subscribe()
{
    _repeat.Subscribe();
}

void GameController::Unsubscribe()
{
    _repeat.Unsubscribe();
}

void GameController::OnEnable() { Subscribe(); }

void GameController::OnDisable()
{
    Unsubscribe();
    engine::SoundManager::StopAllSounds();
}

void GameController::LoadHandler()
{
    if (!_loader) return;
    _loader->OnComplete.Remove(this, &GameController::LoadHandler);
    _commomData = _loader->CommonData();
    _miniGameData = _loader->ItemData();
    // Two rounds are required because GetOnTop ends the game after round index 1. Columns needs at
    // least one child because InitScene takes child 0 as the pedestal and as the model for the
    // first column.
    if (!_canvasTrans || !_ui || !_commomData || !_miniGameData || _miniGameData->Iterations() < 2 || !ColumnsParent() ||
        ColumnsParent()->ChildCount() < 1) {
        engine::Log::Error("[GameController] the scene lacks CanvasSortByAmountType4, its Columns, Blinds or two rounds; "
                           "the game does not start");
        return;
    }
    Init();
    if (_commomData->_gameMusic) engine::SoundManager::PlayMusic(_commomData->_gameMusic, 1.0f, true, true);
}

engine::Transform* GameController::ColumnsParent() const
{
    auto* canvas = _canvasTrans.Get();
    return canvas ? canvas->Find("Columns") : nullptr;
}

void GameController::Init()
{
    InitScene();
    // Hooked up before the blinds are told to hide, so that the end of the hiding cannot be
    // missed.
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
    _ui->HideBlinds();
    auto* made = _commomData->_cursor ? _commomData->_cursor->Instantiate(_canvasTrans.Get()) : nullptr;
    auto* graphic = made ? made->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    if (graphic) _hint = std::make_unique<TapKit::Hint>(graphic);
    else engine::Log::Warning("[GameController] the common asset has no hint cursor; no hint is shown");
    _input = std::make_unique<InputController>();
    _input->pickNearestInX = true;
    _input->repeatOnTap = false;
    _input->canvas = _canvasTrans.Get();
    // The same distance by which Tap pushes the following columns aside; change the two together.
    _input->reorderShift = 60 * Ratio();
    _input->OnTapItem.Add(this, &GameController::Tap);
    _input->OnDrop.Add(this, &GameController::Drop);
}

void GameController::PlacePedestal(const Configuration::Iteration& round)
{
    if (!_char || !_char->Prop()) return;
    // Both ends of a round are included, hence the + 1: Start 2 and End 6 make five columns.
    _char->Prop()->GetTransform()->SetPosition(PedestalPosition(round.End() - round.Start() + 1));
}

// Clones `original` under Columns and wraps the clone. _owned keeps the column, and the caller
// gets a plain pointer that stays valid until the column is erased from _owned. Returns null if
// there is nothing to clone or the cloning fails.
Column* GameController::MakeColumn(engine::SceneObject* original, int type)
{
    auto* parent = ColumnsParent();
    auto* view = original ? engine::Instantiate(original, parent) : nullptr;
    if (!view) return nullptr;
    view->SetName("Item" + std::to_string(type + 1));
    auto column = std::make_unique<Column>(view, type);
    // Pictures are looked up one above the type, so type 0 is named "Item1" and shows picture 1,
    // while its voice is Num(0).
    column->Init(_commomData->GetColumnSprite(_columnVersion, type + 1));
    _owned.push_back(std::move(column));
    return _owned.back().get();
}

void GameController::InitScene()
{
    _items.clear();
    const Configuration::Iteration round = _miniGameData->GetIteration(_currentIteration);
    auto* columns = ColumnsParent();
    auto* pedestal = columns->GetChild(0)->GetSceneObject();
    // The character is found by position, as the canvas's third child, so reordering the scene
    // changes what is picked. With fewer children the character has no view.
    auto* character = _canvasTrans->ChildCount() > 2 ? _canvasTrans->GetChild(2)->GetSceneObject() : nullptr;
    _char = std::make_unique<Entities::Character>(character, pedestal);
    PlacePedestal(round);
    engine::SceneObject* previous = pedestal;
    // Builds the row in ascending type order. The first column is cloned from the pedestal and
    // each later one from its predecessor; a failed clone ends the row early.
    for (int t = round.Start(); t <= round.End(); ++t) {
        Column* column = MakeColumn(previous, t);
        if (!column) break;
        _items.push_back(column);
        previous = column->View();
    }
}

void GameController::BlindsHandler()
{
    // Removed on each call; GetOnTop adds it again for the next round.
    _ui->OnHide.Remove(this, &GameController::BlindsHandler);
    _counter = 0;
    // The input gets the address of the row, not a copy, so shuffles and ResetScene's changes
    // reach it without another call.
    if (_input) _input->SetItems(&_items);
    StartRoutine(DeployItems());
}

// Deals one column per run and restarts itself until the row is out. With five columns, _counter
// goes from 0 to 5, is set back to 0 for the shuffles, and returns here as 5, which skips the
// dealing and begins the round. An empty row begins the round at once.
engine::Routine GameController::DeployItems()
{
    const int n = int(_items.size());
    const int k = _counter;
    if (k != n) {
        Column* column = _items[size_t(k)];
        const engine::Vector3 slot = SlotPosition(n, k, column->Width() > 0 ? column->Width() : Column::kWidth);
        column->Deploy(slot, nullptr);
        // Starts one column height below y 0 and rises to the slot set by Deploy just above.
        column->MoveFrom({slot.x, -column->Height() * Ratio(), 0});
        Play(_commomData->_itemAppearSound);
        Play(_commomData->Num(column->Type()));
        ++_counter;
        co_await engine::WaitForSeconds{0.6f};
        if (_counter > n - 1) {
            _counter = 0;
            StartRoutine(ShuffleThreeTimes());
        } else {
            StartRoutine(DeployItems());
        }
        co_return;
    }
    // The round begins.
    _isActing = false;
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr intro = _miniGameData->GetIntro(_currentIteration);
    Play(intro);
    StartRoutine(WaitForSound(intro, [this] { PlayTask(); }));
    Play(_commomData->_charAppearSound);
    if (_char) _char->ShowUp();
}

// Makes one swap per run, three in all. An odd number of swaps can never restore the starting
// order, so a row dealt in ascending order always ends up unsorted and the player has something to
// do.
engine::Routine GameController::ShuffleThreeTimes()
{
    const int n = int(_items.size());
    if (n - 1 < 2) {
        // The swaps draw two different places among all but the last column: there are none.
        engine::Log::Warning("[GameController] a row of " + std::to_string(n) + " columns is not shuffled");
        _counter = n;
        StartRoutine(DeployItems());
        co_return;
    }
    // The upper bound is excluded: with five columns the places drawn are 0 to 3, and the last
    // column stays put.
    const int i = engine::Random::Range(0, n - 1);
    int j = engine::Random::Range(0, n - 1);
    while (j == i) j = engine::Random::Range(0, n - 1);
    Column* a = _items[size_t(i)];
    Column* b = _items[size_t(j)];
    std::swap(_items[size_t(i)], _items[size_t(j)]);
    // The slots are exchanged along with the places in _items, so that the column at index k still
    // owns slot k. Drop relies on this when it sends every column home.
    const engine::Vector3 slotA = a->DeployPosition();
    a->SetDeployPosition(b->DeployPosition());
    b->SetDeployPosition(slotA);
    a->MoveTo(a->DeployPosition(), 0.4f);
    b->MoveTo(b->DeployPosition(), 0.4f);
    Play(_commomData->_shuffleSound);
    // Slightly longer than the 0.4 s move, so a column is at rest before the next swap can pick
    // it.
    co_await engine::WaitForSeconds{0.5f};
    ++_counter;
    if (_counter > 2) {
        // Set to the row length so that DeployItems takes its round-begin branch instead of
        // dealing again.
        _counter = n;
        StartRoutine(DeployItems());
    } else {
        StartRoutine(ShuffleThreeTimes());
    }
}

void GameController::PlayTask()
{
    // The wait for the intro may end after the game is over, when the round data has been
    // released.
    if (!_miniGameData || _finished) return;
    // Repeating is off while the task voice plays; TaskPlayHandler turns it back on.
    Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr task = _miniGameData->GetTask(_currentIteration);
    Play(task);
    StartRoutine(WaitForSound(task, [this] { TaskPlayHandler(); }));
}

void GameController::TaskPlayHandler()
{
    if (_finished) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Subscribe();
    RestartHintDelay();
}

void GameController::KillHintDelay()
{
    if (_hintDelay.IsActive()) _hintDelay.Kill();
}

void GameController::RestartHintDelay()
{
    // Only one countdown may run, so each restart drops the previous one. ShowHint restarts it
    // too, which repeats the hint for as long as the row is out of order.
    KillHintDelay();
    if (_finished) return;
    _hintDelay = engine::Sequence::Create();
    _hintDelay.AppendInterval(HINT_DELAY).AppendCallback([this] { ShowHint(); });
}

void GameController::Tap(Column* column)
{
    if (!column || !_commomData) return;
    // A number voice still playing from an earlier tap is not overlapped; that tap gives only the
    // pick-up sound.
    if (!engine::SoundManager::IsPlaying(_clipId)) _clipId = Play(_commomData->Num(column->Type()));
    Play(_commomData->_itemGetSound);
    const auto at = std::find(_items.begin(), _items.end(), column);
    // Only the columns right of the tapped one move aside. For the last column, or one not in the
    // row, the loop does nothing.
    for (auto it = at == _items.end() ? at : at + 1; it != _items.end(); ++it)
        (*it)->MoveTo({(*it)->Position().x + 60 * Ratio(), (*it)->DeployPosition().y, 0}, 0.2f);
    if (auto* view = column->View()) view->GetTransform()->SetAsLastSibling();
}

void GameController::Drop(Column* /*column*/)
{
    RestartHintDelay();
    for (Column* c : _items) c->MoveTo(c->DeployPosition(), 0.2f);
    // Looks for a neighbour pair that descends: types 0, 2, 1, 3 stop at i = 2 because 1 < 2.
    // Equal neighbours count as ordered.
    for (size_t i = 1; i < _items.size(); ++i)
        if (_items[i]->Type() < _items[i - 1]->Type()) return;
    StartRoutine(GetOnTop());
}

engine::Routine GameController::GetOnTop()
{
    GameEventManager::TriggerHideButtonRepetition();
    Play(_commomData->_inOrderSound);
    // Set before the first wait, so that Update stops feeding the input and the finished row
    // cannot be disturbed during the walk.
    _isActing = true;
    if (_input) _input->EndDrag();
    KillHintDelay();
    co_await engine::WaitForSeconds{0.5f};
    // The loop is suspended at every wait, so it walks a copy that changes to _items cannot
    // invalidate. The columns themselves must still stay in _owned.
    const std::vector<Column*> row = _items;
    for (Column* column : row) {
        const engine::Vector3 at = column->DeployPosition();
        // Lands 35 units below the column's height above its slot: with ratio 1, slot y 60 and
        // height 300, the target is y 325. The 1.1 s wait outlasts the 0.9 s jump.
        if (_char) _char->Jump(at.x, at.y + (column->Height() - 35) * Ratio(), 0);
        Play(_miniGameData->GetJumpSound());
        Play(_commomData->Num(column->Type()));
        co_await engine::WaitForSeconds{1.1f};
    }
    Play(_commomData->_endDelightSound);
    Play(_miniGameData->GetEnd(_currentIteration));
    if (_char) _char->Enjoy();
    co_await engine::WaitForSeconds{3.5f};
    // `was` is the round just finished, counted from 0, so 1 means the second and last;
    // _currentIteration already names the next one for ResetScene.
    const int was = _currentIteration++;
    if (was == 1) {
        GameOver();
        co_return;
    }
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
    _ui->OnShow.Add(this, &GameController::ResetScene);
    _ui->ShowBlinds();
}

void GameController::ResetScene()
{
    _ui->OnShow.Remove(this, &GameController::ResetScene);
    if (_char) _char->Withdraw();
    for (Column* column : _items) column->Withdraw();
    const Configuration::Iteration round = _miniGameData->GetIteration(_currentIteration);
    if (_items.empty()) {
        engine::Log::Error("[GameController] no columns to fit to the round");
        return;
    }
    // The view is destroyed and the pointer leaves _items before _owned frees the column; after
    // the last erase the pointer is dead.
    auto drop = [this](Column* column) {
        column->Destroy();
        _items.erase(std::find(_items.begin(), _items.end(), column));
        _owned.erase(std::find_if(_owned.begin(), _owned.end(), [column](auto& c) { return c.get() == column; }));
    };
    // The row ended in order; each end changes by one column at most.
    if (_items.size() > 1 && _items.back()->Type() > round.End()) drop(_items.back());
    // Going from types 0 to 3 to types 1 to 4, this drops type 0 and the next step appends type 4.
    // The size check keeps one column as the model for clones and keeps front() and back() valid.
    if (_items.size() > 1 && _items.front()->Type() < round.Start()) drop(_items.front());
    if (_items.back()->Type() < round.End())
        if (Column* added = MakeColumn(_items.front()->View(), round.End())) _items.push_back(added);
    if (round.Start() < _items.front()->Type())
        if (Column* added = MakeColumn(_items.front()->View(), round.Start())) _items.insert(_items.begin(), added);
    // Hidden until DeployItems deals them again one at a time.
    for (Column* column : _items) column->View()->SetActive(false);
    PlacePedestal(round);
}

void GameController::ShowHint()
{
    if (_items.empty() || _finished) return;
    for (size_t i = 1; i < _items.size(); ++i) {
        // The first descending pair gives the hint: for types 0, 2, 1, 3 the cursor goes from the
        // column of type 2 to that of type 1. An ordered row shows nothing and starts no new
        // countdown.
        if (_items[i - 1]->Type() <= _items[i]->Type()) continue;
        const engine::Vector3 from = _items[i - 1]->Position();
        const engine::Vector3 to = _items[i]->Position();
        if (_hint) _hint->Show({from.x, from.y + 80 * Ratio(), 0}, {to.x, to.y + 80 * Ratio(), 0});
        RestartHintDelay();
        return;
    }
}

void GameController::GameOver()
{
    engine::Log::Info("[GameOver]");
    Destroy();
    // Stops voice waits and hint timers that are still pending from acting on the released game.
    _finished = true;
    GameEventManager::TriggerFinish();
}

// Releases things in order of dependence: the input goes before the row it points to, and the
// columns are destroyed through _items before _owned frees them. The loader object itself is kept,
// since OnDestroy still uses it.
void GameController::Destroy()
{
    if (_input) {
        _input->OnDrop.Remove(this, &GameController::Drop);
        _input->OnTapItem.Remove(this, &GameController::Tap);
    }
    engine::Log::Info("[OnDestroy]");
    KillHintDelay();
    if (_hint) _hint->Destroy();
    _hint.reset();
    _input.reset();
    if (_char) _char->Destroy();
    _char.reset();
    for (Column* column : _items) column->Destroy();
    _items.clear();
    _owned.clear();
    _commomData.reset();
    if (_miniGameData) _miniGameData->Destroy();
    if (_loader) _loader->Destroy();
    _miniGameData.reset();
    _canvasTrans = nullptr;
}

void GameController::OnDestroy()
{
    KillHintDelay();
    // These handlers are bound to this object and must be gone before it is, even if the game ends
    // between two rounds.
    if (_ui) {
        _ui->OnHide.Remove(this, &GameController::BlindsHandler);
        _ui->OnShow.Remove(this, &GameController::ResetScene);
    }
    if (_loader) {
        _loader->OnComplete.Remove(this, &GameController::LoadHandler);
        _loader->Dispose();
    }
}

void GameController::Update()
{
    if (!_isActing && _input) _input->Update();
}

// The clip and callback are taken by value because the routine outlives the call that started it.
// `k` scales the wait: a 4 s clip with k = 0.5 calls back after 2 s.
engine::Routine GameController::WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback, float k)
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip) * k};
    if (callback) callback();
}

} // namespace GameContents::OblasterCompany::SortByAmountType4
