/*
 * Holds the tweens of one lane in parallel arrays, where a slot is the same index in each, and
 * steps them through TweenCore::Update. Step leaves the arrays as they are and reports through
 * dirty that some entry no longer belongs; Compact then closes the gaps and hands back tweens that
 * changed their update type. An exception from one tween kills that tween and the loop goes on to
 * the next.
 */
#include "engine/tween/detail/TweenLane.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <typeindex>

namespace engine::detail {

size_t LaneKindFor(const std::type_info& type)
{
    static std::mutex mutex;
    static std::vector<std::type_index> kinds;
    std::lock_guard lock(mutex);
    auto at = std::find(kinds.begin(), kinds.end(), std::type_index(type));
    // Numbers follow the order in which types are first asked for: the first gets 1, the next 2,
    // and asking again returns the same one. 0 is left for tweens without a lane kind.
    if (at == kinds.end()) at = kinds.insert(kinds.end(), std::type_index(type));
    return size_t(at - kinds.begin()) + 1;
}

void TweenLane::Push(uint64_t order, std::shared_ptr<TweenCore> core)
{
    _orders.push_back(order);
    _cores.push_back(std::move(core));
    Grow();
}

void TweenLane::Link(TweenCore& core, TweenLane* lane, uint32_t slot)
{
    core._lane = lane;
    core._slot = slot;
}

// The number changes with every move, so comparing it before and after a callback shows whether
// the callback moved the tween.
uint32_t TweenLane::Moves(const TweenCore& core) { return core._gotoId; }

void TweenLane::FireUpdate(TweenCore& core) { core.FireUpdate(); }

void TweenLane::Failed(TweenCore& core, const char* what)
{
    if (what) Log::Error(std::string("Exception in a tween; it was killed: ") + what);
    else Log::Error("Exception in a tween; it was killed");
    // Listeners hear Abandoned, and OnKill is not fired.
    core.KillSilently();
}

void TweenLane::StepCore(TweenManager* manager, UpdateType type, TweenCore* core, double dt, double unscaledDt,
                         bool& dirty)
{
    // An entry that died or changed manager or update type since the last Compact is passed over,
    // not removed, as the caller is walking the slots by index.
    if (!core->alive || core->manager != manager || core->updateType != type) {
        dirty = true;
        return;
    }
    try {
        core->Update(core->unscaled ? unscaledDt : dt);
    } catch (const std::exception& e) {
        Failed(*core, e.what());
    } catch (...) {
        Failed(*core, nullptr);
    }
    if (!core->alive) dirty = true;
}

void TweenLane::Step(TweenManager* manager, UpdateType type, size_t from, size_t to, double dt, double unscaledDt,
                     bool, bool& dirty)
{
    for (size_t i = from; i < to; ++i) {
        // Tweens lie apart on the heap and a step touches little of each: fetching a few ahead
        // keeps the loop from waiting on memory for every one.
        if (i + kCoresAhead < to) {
            const char* ahead = reinterpret_cast<const char*>(_cores[i + kCoresAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        StepCore(manager, type, _cores[i].get(), dt, unscaledDt, dirty);
    }
}

void TweenLane::Compact(TweenManager* manager, UpdateType type, std::vector<std::pair<uint64_t, std::shared_ptr<TweenCore>>>& moved)
{
    // Keeps the order of those that stay: if slot 1 of 3 is gone, slot 2 moves to 1 and the size
    // becomes 2.
    size_t out = 0;
    for (size_t i = 0; i < _cores.size(); ++i) {
        TweenCore* core = _cores[i].get();
        const bool gone = !core->alive || core->manager != manager;
        if (gone || core->updateType != type) {
            // Must come before the slot is given up, since the tween's current position may still
            // be in the lane.
            core->Settle();
            if (!gone) moved.emplace_back(_orders[i], std::move(_cores[i]));
            continue;
        }
        if (out != i) {
            _orders[out] = _orders[i];
            _cores[out] = std::move(_cores[i]);
            Shift(i, out);
            // A tween on the fast path finds its lane data by slot; an old number would make it
            // read another tween's.
            if (core->_lane) core->_slot = uint32_t(out);
        }
        ++out;
    }
    _orders.resize(out);
    _cores.resize(out);
    Truncate(out);
}

} // namespace engine::detail
