/*
 * Runs the tap stage. Pieces from a pool are laid out over random grid cells, and each tapped
 * piece turns upright, falls and is counted off; the last one closes the stage. StartStageAsync
 * builds the layout and speaks the opening clips, while Run waits for the end, speaks the closing
 * clip and only then completes the task. The two sides meet in _count, which holds the pieces
 * still to collect, and in _action, which Collect sets and the idle hand is given. Pieces react to
 * taps only after the start clip, but already during the task clip, so the stage can end while
 * that clip is still being spoken.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/FirstStage.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <random>
#include <string>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

// Pieces come from a pool, so whatever an earlier use left behind is undone here: the old
// OnCollect handlers, which would otherwise count one collect twice, and the raycast block set by
// a tap. Interact stays false until the stage opens the pieces for play.
void ItemTapView::Construct(std::shared_ptr<engine::Sprite> sprite)
{
    Interact = false;
    OnCollect.Clear();
    if (auto* g = group.Get()) g->SetBlocksRaycasts(true);
    ItemView::Construct(std::move(sprite));
}

void ItemTapView::OnPointerClick(engine::PointerEventData&)
{
    if (!Interact) return;
    // The piece takes no further touch.
    Interact = false;
    if (auto* g = group.Get()) g->SetBlocksRaycasts(false);
    if (onTapClick) engine::SoundManager::PlayUISound(onTapClick);
    auto* t = GetTransform();
    auto sequence = engine::Sequence::Create();
    // The two moves run one after the other, so OnCollect is raised about a second after the tap.
    // The x of the fall is read now, at the tap, and the piece drops straight down.
    sequence.Append(engine::DORotate(t, {0, 0, 0}, 0.5f));
    sequence.Append(engine::DOMove(t, {t->Position().x, -200, 0}, 0.5f));
    engine::Ref<ItemTapView> self = this;
    sequence.OnComplete([self] {
        if (auto* piece = self.Get()) piece->OnCollect.Raise();
    });
}

// Gives each cell number a random key, sorts by key and keeps the first kPlaces, so no cell is
// used twice. Equal keys keep their ascending order because the sort is stable, and one seed gives
// one order.
std::vector<int> FirstStage::CellOrder(std::uint32_t seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::uint32_t> key(0, 0x7FFFFFFF);
    std::vector<std::pair<std::uint32_t, int>> keyed;
    for (int n = 1; n <= kCells; ++n) keyed.emplace_back(key(generator), n);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> cells;
    for (int i = 0; i < kPlaces; ++i) cells.push_back(keyed[std::size_t(i)].second);
    return cells;
}

// Keeps the cell centres 300 from the left and right edges and 200 from the top and bottom, around
// a centred origin. For 1920 x 1080 the columns are 330 apart from x = -660 to 660, and the rows
// about 227 apart from y = -340 to 340.
FirstStage::Grid FirstStage::GridFor(float w, float h) { return {(w - 600) / 4, (h - 400) / 3, 300 - w / 2, 200 - h / 2}; }

engine::Task<> FirstStage::StartGame(const ChosenSet& settings)
{
    return OpenAndRun([&](engine::TaskCompletionSource<> done) { return Run(settings, done); });
}

engine::Routine FirstStage::Run(ChosenSet settings, engine::TaskCompletionSource<> done)
{
    _task = StartRoutine(StartStageAsync(std::move(settings)));
    co_await AwaitingEnd();
    co_await SpeakWhilePlaying(stopClip, true);
    done.TrySetResult();
}

engine::Routine FirstStage::StartStageAsync(ChosenSet settings)
{
    _count = 0;
    for (const auto& [type, data] : settings) _count += int(data.Sprite.size());
    _action = false;
    _pieces.clear();
    _pieces.reserve(9);
    if (_count == 0) engine::Log::Warning("[FirstStage] the chosen kinds have no picture: nothing to collect");
    if (_count > kPlaces) {
        // Only ten cells take pieces: the rest are left out and not counted.
        engine::Log::Warning("[FirstStage] " + std::to_string(_count) + " pictures for " + std::to_string(kPlaces) +
                             " places: the first " + std::to_string(kPlaces) + " are placed");
        _count = kPlaces;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    const float w = rect ? rect->GetRect().width : 0.0f, h = rect ? rect->GetRect().height : 0.0f;
    const std::vector<int> cells = CellOrder(std::uint32_t(engine::Random::Range(0, 0x7FFFFFFF)));
    const Grid grid = GridFor(w, h);
    auto* source = pool.Get();
    if (!source) engine::Log::Warning("[FirstStage] no pool");
    int k = 0;
    for (const auto& [type, data] : settings) {
        for (const auto& sprite : data.Sprite) {
            // This break leaves only the inner loop; with all places taken, the later kinds enter
            // theirs and stop at once.
            if (k >= kPlaces || !source) break;
            // The shift is at most a sixth of a cell, 55 either way for a 330 wide cell, so
            // neighbouring centres stay at least two thirds of a cell apart.
            const float jx = engine::Random::Range(-grid.u / 6, grid.u / 6);
            const float jy = engine::Random::Range(-grid.v / 6, grid.v / 6);
            auto* piece = source->SetPool().Spawn<ItemTapView>(source->GetTransform(), false, true);
            if (!piece) {
                engine::Log::Warning("[FirstStage] the pool's template has no tap piece");
                --_count;
                continue;
            }
            const int n = cells[std::size_t(k)];
            auto* t = piece->GetTransform();
            // Cell 20 lands in column 0, row 0, the one spot the numbers 1 to 19 leave open; cell
            // 7, for example, is column 1, row 3.
            t->SetLocalPosition({grid.x0 + grid.u * float(Column(n)) + jx, grid.y0 + grid.v * float(Row(n)) + jy, 0});
            t->SetLocalRotation(engine::Quaternion::Euler(0, 0, float(engine::Random::Range(-30, 30))));
            // Must come before OnCollect.Add below, because Construct clears the event.
            piece->Construct(sprite);
            engine::Ref<FirstStage> self = this;
            engine::Ref<engine::SceneObject> object = piece->GetSceneObject();
            piece->OnCollect.Add([self, object] {
                auto* stage = self.Get();
                if (!stage) return;
                stage->Collect();
                // Back to the pool, so the hint only points at pieces still to collect.
                if (auto* p = stage->pool.Get(); p && object) p->SetPool().DeSpawn(object.Get());
            });
            _pieces.emplace_back(piece);
            ++k;
        }
    }
    co_await SpeakWhilePlaying(startClip, false);
    for (auto& piece : _pieces)
        if (auto* p = piece.Get()) p->Interact = true;
    co_await SpeakWhilePlaying(taskClip, true);
    // The last piece may have been collected during the task clip; then neither the repeat button
    // nor the hand may start.
    if (Ended()) co_return;
    ListenRepetition();
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::Routine hand = IdleHand(_action, [this] { return PointHand(); });
    co_await std::move(hand);
}

bool FirstStage::PointHand()
{
    engine::SceneObject* active = nullptr;
    if (auto* p = pool.Get())
        for (auto& [key, ref] : p->SetPool().SetActiveObjects())
            if ((active = ref.Get())) break;
    if (!active) return false;
    if (auto* h = hint.Get()) h->StartHint(active->GetTransform()->Position(), [] {});
    return true;
}

void FirstStage::Collect()
{
    --_count;
    engine::Log::Info(std::to_string(_count));
    if (_count == 0) End();
    _action = true;
}

void FirstStage::End()
{
    engine::Log::Info("First end");
    if (auto* p = pool.Get()) p->SetPool().DeSpawnAll();
    CloseStage();
}

// Listening stops first, so a second press cannot start the clip again while it is spoken;
// RepeatTask turns it back on.
void FirstStage::Repetition()
{
    StopListening();
    GameEventManager::TriggerHideButtonRepetition();
    StartRoutine(RepeatTask());
}

engine::Routine FirstStage::RepeatTask()
{
    co_await SpeakWhilePlaying(taskClip, true);
    // A stage that ended meanwhile no longer hears the repeat press.
    if (!Ended()) ListenRepetition();
}

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
