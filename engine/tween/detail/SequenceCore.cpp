/*
 * Plays child tweens and callbacks placed on a shared timeline. While the sequence is being built,
 * each insertion checks the child, takes it from the manager and stores it in items sorted by
 * start time. Once it has started the layout is fixed, and Apply turns the eased ratio into a
 * timeline position. MoveTimeline then brings the children from the previous position, held in
 * _cursor, to the new one, firing the callbacks it crosses.
 */
#include "engine/tween/detail/SequenceCore.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

namespace engine::detail {

SequenceCore::SequenceCore()
{
    // Launch reads this flag and leaves the Linear ease alone, so children run at their own pace
    // unless the sequence is given an ease.
    isSequence = true;
    ease = Ease::Linear;
}

bool SequenceCore::CanChange()
{
    if (!alive) return false;
    if (startupDone) {
        Warn("a sequence cannot change once it has started");
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween)
{
    if (!tween) {
        Warn("Sequence: an empty tween was not added");
        return false;
    }
    if (!tween->alive) {
        Warn("Sequence: a killed tween was not added");
        return false;
    }
    if (tween->parent) {
        Warn("Sequence: the tween is in a sequence already");
        return false;
    }
    // Checks this sequence and all those around it. A cycle would make moving or ending the
    // children recurse without end.
    for (TweenCore* p = this; p; p = p->parent) {
        if (p == tween.get()) {
            Warn("Sequence: a sequence cannot contain itself");
            return false;
        }
    }
    if (tween->startupDone || tween->elapsedDelay > 0) {
        Warn("Sequence: a tween that has started cannot be added");
        return false;
    }
    // An endless child has no end to place on the timeline. This and the speed change below must
    // come before the caller asks for the child's span.
    if (tween->IsInfinite()) {
        Warn("Sequence: endless loops inside a sequence play once");
        tween->loops = 1;
    }
    // A speed becomes a time only when a tween starts, but the layout needs its length now. A
    // speed of 5 is therefore taken as 5 seconds.
    if (tween->speedBased) {
        Warn("Sequence: speed-based tweens inside a sequence use their speed as duration");
        tween->speedBased = false;
    }
    return true;
}

void SequenceCore::Place(Item item)
{
    if (item.tween) {
        // From here on only the sequence moves the child. Detaching it stops the manager from
        // stepping it as well, and the shared pointer in the item keeps it alive.
        item.tween->parent = this;
        item.tween->playing = true;
        if (item.tween->manager) item.tween->manager->Detach(item.tween.get());
    }
    duration = std::max(duration, item.end);
    // Join starts here: after appending a 2 second and then a 1 second tween, a joined one starts
    // at 2, beside the second.
    _lastInsert = item.start;
    // Goes behind items with the same start, so callbacks placed at one time fire in the order
    // they were added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Shift(double seconds)
{
    // Leaves _lastInsert alone; both callers set it to 0 afterwards.
    for (auto& i : _items) {
        i.start += seconds;
        i.end += seconds;
    }
    duration += seconds;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween)
{
    // CanChange comes first because Accepts may alter the tween's loops and speed setting, which
    // must not happen when the sequence is closed to changes.
    if (!CanChange() || !Accepts(tween)) return false;
    at = std::max(0.0, at);
    Place({tween, nullptr, at, at + tween->SpanInSequence()});
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(_lastInsert, tween); }

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween)
{
    if (!CanChange() || !Accepts(tween)) return false;
    // Makes room before placing the new child, which would otherwise be shifted too. Prepending 1
    // second to a 2 second child leaves the new one at 0 to 1 and the old one at 1 to 3.
    Shift(tween->SpanInSequence());
    Place({tween, nullptr, 0, tween->SpanInSequence()});
    return true;
}

bool SequenceCore::AppendInterval(double seconds)
{
    if (!CanChange()) return false;
    // A Join after an interval starts together with the interval, not after it.
    _lastInsert = duration;
    duration += std::max(0.0, seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds)
{
    if (!CanChange()) return false;
    Shift(std::max(0.0, seconds));
    _lastInsert = 0;
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback)
{
    if (!CanChange()) return false;
    // An empty callback counts as success but adds nothing, so the playing code can call stored
    // callbacks without checking them.
    if (!callback) return true;
    at = std::max(0.0, at);
    Place({nullptr, std::make_shared<const std::function<void()>>(std::move(callback)), at, at});
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) { return InsertCallback(duration, std::move(callback)); }

bool SequenceCore::PrependCallback(std::function<void()> callback)
{
    return InsertCallback(0, std::move(callback));
}

void SequenceCore::Apply(double ratio, int, bool callbacks)
{
    // An overshooting ease can put this outside 0 to duration; MoveTimeline limits the time given
    // to each child.
    double to = duration > 0 ? double(Eased(ratio)) * duration : 0.0;
    MoveTimeline(to, callbacks);
}

void SequenceCore::OnLoopRestart()
{
    // The next yoyo loop plays back from where this one ended, so there is nothing to rewind.
    if (loopType == LoopType::Yoyo) return;
    // Back to the start without callbacks, latest first, so the earliest start values win.
    MoveTimeline(0, false);
    // Lies before every item's start, so callbacks at 0 count as crossed again and no child counts
    // as settled in the next loop.
    _cursor = -1;
}

void SequenceCore::MoveTimeline(double to, bool callbacks)
{
    const double from = _cursor;
    // Stored before any child or callback runs. If one of them moves this sequence, _cursor no
    // longer equals to, and the checks below abandon this outdated pass.
    _cursor = to;
    // The items cannot change while the sequence runs; a callback may kill the sequence.
    if (to >= from) {
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            // The items are sorted by start, so none after this one has been reached either.
            if (item.start > to + kTimeEpsilon) break;
            if (item.callback) {
                // Each crossing fires once: (from, to] going forward, [to, from) going back.
                if (item.start > from + kTimeEpsilon && callbacks) {
                    // Holds its own reference, so the function stays valid while it runs even if
                    // the item lets go of it.
                    TweenCallback fn = item.callback;
                    try {
                        (*fn)();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("Exception in sequence callback: ") + e.what());
                    }
                    if (!alive || _cursor != to) return;
                }
                continue;
            }
            if (from >= 0 && item.end <= from) continue; // settled at its end already
            // Converts to the child's own time, stopping at its end. For a child from 2 to 5,
            // moving to 4 gives 2 and moving to 9 gives 3.
            item.tween->NestedGoto(std::min(to, item.end) - item.start, callbacks);
            if (!alive || _cursor != to) return;
        }
    } else {
        // Goes from the latest to the earliest, so when two children drive the same property the
        // earlier one writes last.
        for (size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (item.start > from + kTimeEpsilon) continue; // never reached
            if (item.callback) {
                if (item.start < from - kTimeEpsilon && item.start >= to - kTimeEpsilon && callbacks) {
                    TweenCallback fn = item.callback;
                    try {
                        (*fn)();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("Exception in sequence callback: ") + e.what());
                    }
                    if (!alive || _cursor != to) return;
                }
                continue;
            }
            if (item.end < to) continue; // stays at its end
            // Stops at the child's start. Going back from 6 to 4, a child from 5 to 7 is set to 0,
            // while one from 0 to 3 was skipped above.
            item.tween->NestedGoto(std::max(to, item.start) - item.start, callbacks);
            if (!alive || _cursor != to) return;
        }
    }
}

void SequenceCore::OnKilled(bool callbacks)
{
    // The items stay (a child may be running right now); they only become inert.
    for (auto& item : _items) {
        if (item.tween) item.tween->Terminate(callbacks);
    }
}

} // namespace engine::detail
