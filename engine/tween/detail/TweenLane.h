#pragma once
#include "engine/tween/TweenTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class TweenManager;
namespace detail {

class TweenCore;

// The running tweens of one update type and one kind, in the order they were added: the
// manager hands out increasing orders and steps its lanes merged by them, so tweens step in
// the order they were made whatever lane holds them. The kind-0 lane steps every tween
// through its core; a value type's lane keeps the step state of its steady tweens (running
// forward inside a loop, nothing to call back) in an array of its own, apart from the cores
// their handles reach, and steps those in a tight loop.
class TweenLane {
public:
    virtual ~TweenLane() = default;

    void Push(uint64_t order, std::shared_ptr<TweenCore> core);
    size_t Size() const { return _orders.size(); }
    const uint64_t* Orders() const { return _orders.data(); }
    const std::shared_ptr<TweenCore>& At(size_t i) const { return _cores[i]; }

    // Steps the tweens [from, to): `to` is fixed when the step begins, so tweens added
    // meanwhile wait for the next one. `dirty` is set when one has ended or moved away.
    virtual void Step(TweenManager* manager, UpdateType type, size_t from, size_t to, double dt, double unscaledDt,
                      bool canEnter, bool& dirty);
    // Drops the tweens that ended or left the manager; those now of another update type go
    // to `moved`.
    void Compact(TweenManager* manager, UpdateType type, std::vector<std::pair<uint64_t, std::shared_ptr<TweenCore>>>& moved);

    // A fast tween's position back in its core; `leave`: its steps go through the core again.
    virtual void Sync(uint32_t slot, bool leave) { (void)slot, (void)leave; }

protected:
    // One step through the core, as every tween is stepped outside the fast path.
    static void StepCore(TweenManager* manager, UpdateType type, TweenCore* core, double dt, double unscaledDt,
                         bool& dirty);
    virtual void Grow() {}
    virtual void Shift(size_t from, size_t to) { (void)from, (void)to; }
    virtual void Truncate(size_t size) { (void)size; }
    static void Link(TweenCore& core, TweenLane* lane, uint32_t slot);
    // What the fast path needs of the core's own bookkeeping.
    static uint32_t Moves(const TweenCore& core);
    static void FireUpdate(TweenCore& core);
    static void Failed(TweenCore& core, const char* what);

    std::vector<uint64_t> _orders;
    std::vector<std::shared_ptr<TweenCore>> _cores;
};

// The kind of the lane of value type T: 1, 2, ... in the order first asked for. Kinds are
// kept by type in one table, so every library that makes tweens of T names the same kind.
size_t LaneKindFor(const std::type_info& type);
template <class T>
size_t LaneKindOf()
{
    static const size_t kind = LaneKindFor(typeid(T));
    return kind;
}
// Kinds beyond this go to the kind-0 lane.
inline constexpr size_t kMaxLaneKinds = 16;
// Tweens fetched ahead of the one stepped: through their cores, and from a value lane's array
// (whose steps are shorter, so it reaches further).
inline constexpr size_t kCoresAhead = 8;
inline constexpr size_t kLaneAhead = 16;

} // namespace detail
} // namespace engine
