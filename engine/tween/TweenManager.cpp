#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenLane.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {
TweenManager* g_instance = nullptr;
constexpr uint64_t kNoOrder = std::numeric_limits<uint64_t>::max();

// The lanes of one update type as a step or a visit takes them: each lane's tweens [at, end).
struct LaneCursor {
    size_t kinds = 0;
    std::array<detail::TweenLane*, detail::kMaxLaneKinds> lane{};
    std::array<size_t, detail::kMaxLaneKinds> at{}, end{};

    explicit LaneCursor(const std::vector<std::unique_ptr<detail::TweenLane>>& lanes) : kinds(lanes.size())
    {
        for (size_t k = 0; k < kinds; ++k) {
            lane[k] = lanes[k].get();
            end[k] = lane[k] ? lane[k]->Size() : 0;
        }
    }
    // The lane whose next tween is the oldest, and the end of its run of tweens older than every
    // other lane's next (so tweens go in the order they were added); false once all are through.
    bool NextRun(size_t& best, size_t& stop) const
    {
        best = kinds;
        uint64_t first = kNoOrder, next = kNoOrder;
        for (size_t k = 0; k < kinds; ++k) {
            if (at[k] >= end[k]) continue;
            const uint64_t order = lane[k]->Orders()[at[k]];
            if (order < first) {
                next = first;
                first = order;
                best = k;
            } else if (order < next) {
                next = order;
            }
        }
        if (best == kinds) return false;
        const uint64_t* orders = lane[best]->Orders();
        stop = size_t(std::lower_bound(orders + at[best], orders + end[best], next) - orders);
        return true;
    }
};
} // namespace

TweenManager::TweenManager(Engine& engine) : _engine(engine), _thread(std::this_thread::get_id())
{
    g_instance = this;
    _hooks[0] = engine.AddPhaseCallback(FramePhase::Tweens, [this] {
        Step(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    _hooks[1] = engine.AddPhaseCallback(FramePhase::LateUpdate, [this] {
        Step(UpdateType::Late, Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    _hooks[2] = engine.AddPhaseCallback(FramePhase::FixedUpdate, [this] {
        // Inside a fixed step the scaled delta is the step; its unscaled length is the real
        // time one step stands for.
        const float step = Time::DeltaTime();
        const float scale = Time::TimeScale();
        Step(UpdateType::Fixed, step, scale > 0 ? step / scale : step);
    });
}

TweenManager::~TweenManager()
{
    for (int hook : _hooks) _engine.RemovePhaseCallback(hook);
    // Shutting down: no callbacks into a world that is going away, and no new tweens (a waiter
    // released here may resume code that tries to make one).
    _closing = true;
    ++_depth;
    // Every position back in its core while the lanes are still there.
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    Visit([&](const std::shared_ptr<detail::TweenCore>& core) {
        core->Settle();
        tweens.push_back(core);
    });
    for (auto& lanes : _lanes) lanes.clear();
    for (auto& t : tweens) {
        t->manager = nullptr;
        t->KillSilently();
    }
    if (g_instance == this) g_instance = nullptr;
}

TweenManager* TweenManager::Instance()
{
    if (g_instance) return g_instance;
    if (!Engine::HasCurrent()) return nullptr;
    return &Engine::Current().Service<TweenManager>();
}

bool TweenManager::Add(const std::shared_ptr<detail::TweenCore>& core)
{
    if (!OnFrameThread()) {
        Log::Error("Tween: tweens are made and controlled on the frame thread only");
        return false;
    }
    if (_closing) return false;
    core->manager = this;
    Place(core);
    return true;
}

void TweenManager::Place(std::shared_ptr<detail::TweenCore> core)
{
    auto& lanes = _lanes[int(core->updateType)];
    size_t kind = core->LaneKind();
    if (kind >= detail::kMaxLaneKinds) kind = 0;
    if (lanes.size() <= kind) lanes.resize(kind + 1);
    if (!lanes[kind]) lanes[kind] = kind ? core->MakeLane() : std::make_unique<detail::TweenLane>();
    lanes[kind]->Push(_nextOrder++, std::move(core));
}

void TweenManager::Detach(detail::TweenCore* core)
{
    if (core->manager == this) {
        core->Settle();
        core->manager = nullptr;
        _dirty = true;
    }
}

void TweenManager::Step(UpdateType type, double dt, double unscaledDt)
{
    if (_closing) return;
    if (_depth == 0 && _dirty) Compact();
    dt *= timeScale;
    unscaledDt *= timeScale;
    // The lanes and their ends are taken once: tweens (and lanes) added while stepping wait
    // for the next step.
    LaneCursor lanes(_lanes[int(type)]);
    ++_depth;
    // A tween comes back to the fast path only in an outer step: a nested one (from a
    // callback) runs while an outer step may be inside that tween's own.
    const bool canEnter = _depth == 1;
    size_t best = 0, stop = 0;
    while (lanes.NextRun(best, stop)) {
        lanes.lane[best]->Step(this, type, lanes.at[best], stop, dt, unscaledDt, canEnter, _dirty);
        lanes.at[best] = stop;
    }
    --_depth;
    if (_depth == 0 && _dirty) Compact();
}

void TweenManager::Compact()
{
    _dirty = false;
    std::vector<std::pair<uint64_t, std::shared_ptr<detail::TweenCore>>> moved, ofType;
    for (int type = 0; type < 4; ++type) {
        ofType.clear();
        for (auto& lane : _lanes[type])
            if (lane) lane->Compact(this, UpdateType(type), ofType);
        // As they stood in their old update type's order.
        std::sort(ofType.begin(), ofType.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& entry : ofType) moved.push_back(std::move(entry));
    }
    // At the end of their new update type's tweens.
    for (auto& entry : moved) Place(std::move(entry.second));
}

template <class F>
void TweenManager::Visit(F&& f) const
{
    for (const auto& ofType : _lanes) {
        LaneCursor lanes(ofType);
        size_t best = 0, stop = 0;
        while (lanes.NextRun(best, stop))
            for (size_t& i = lanes.at[best]; i < stop; ++i) f(lanes.lane[best]->At(i));
    }
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Snapshot() const
{
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (const auto& lanes : _lanes)
        for (const auto& lane : lanes)
            if (lane) out.reserve(out.size() + lane->Size());
    Visit([&](const std::shared_ptr<detail::TweenCore>& core) {
        if (core->alive && core->manager == this) out.push_back(core);
    });
    return out;
}

int TweenManager::ActiveCount() const
{
    int n = 0;
    for (const auto& lanes : _lanes)
        for (const auto& lane : lanes)
            for (size_t i = 0; lane && i < lane->Size(); ++i)
                if (lane->At(i)->alive && lane->At(i)->manager == this) ++n;
    return n;
}

int TweenManager::PlayingCount() const
{
    int n = 0;
    for (const auto& lanes : _lanes)
        for (const auto& lane : lanes)
            for (size_t i = 0; lane && i < lane->Size(); ++i) {
                const auto& core = lane->At(i);
                if (core->alive && core->manager == this && core->playing) ++n;
            }
    return n;
}

} // namespace engine
