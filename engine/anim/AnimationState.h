#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// Plays animations on numbered tracks; higher tracks are applied over lower ones. Update
// advances time and raises the entries' notifications (after the whole step, so listeners may
// set or clear tracks); Apply poses a skeleton. A name the data lacks is logged and plays as an
// empty animation of that name.
class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData* Data() const { return _data.get(); }

    // Replaces what the track plays (the old entry is interrupted and mixes out over the new
    // entry's mix duration, or ends at once when that is 0); queued entries are dropped.
    TrackEntryPtr SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    TrackEntryPtr SetAnimation(int trackIndex, const SkeletonClip* animation, bool loop);
    // Queues after the track's last entry. `delay` > 0: seconds of that entry's track time after
    // it started; <= 0: when it completes (its current loop, for a looping one), plus `delay`,
    // minus the mix duration. On an empty track it starts after `delay`.
    TrackEntryPtr AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    TrackEntryPtr AddAnimation(int trackIndex, const SkeletonClip* animation, bool loop, float delay);
    // Mixes the track out to the setup pose over `mixDuration`, then clears it.
    TrackEntryPtr SetEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    // The current entry (and what it mixes from) ends; queued entries are disposed.
    void ClearTrack(int trackIndex);
    void ClearTracks();

    TrackEntryPtr GetCurrent(int trackIndex) const;
    const std::vector<TrackEntryPtr>& Tracks() const { return _tracks; }

    void Update(float delta);
    // Poses `skeleton`: its bones start from the setup pose, then each track is applied in
    // order. Slots keep what code set unless an animation keys them. True when any track posed it.
    bool Apply(Skeleton& skeleton);

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    EventAccessor<TrackEntry*> OnStart() { return EventAccessor(_start); }
    EventAccessor<TrackEntry*> OnInterrupt() { return EventAccessor(_interrupt); }
    EventAccessor<TrackEntry*> OnEnd() { return EventAccessor(_end); }
    EventAccessor<TrackEntry*> OnDispose() { return EventAccessor(_dispose); }
    EventAccessor<TrackEntry*> OnComplete() { return EventAccessor(_complete); }
    EventAccessor<TrackEntry*, const SkeletonEvent&> OnEvent() { return EventAccessor(_event); }
    void ClearListeners();

    // Starts over with `data`: tracks are dropped without notifications and listeners removed.
    void Reset(SkeletonDataPtr data);

private:
    enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
    struct Pending {
        Kind kind;
        TrackEntryPtr entry;
        SkeletonEvent event;
    };

    const SkeletonClip* Resolve(const std::string& name);
    TrackEntryPtr NewEntry(int track, const SkeletonClip* animation, bool loop, const TrackEntry* last) const;
    TrackEntryPtr Set(int track, const SkeletonClip* animation, bool loop, const float* mix);
    TrackEntryPtr Add(int track, const SkeletonClip* animation, bool loop, float delay, const float* mix);
    bool ValidTrack(int trackIndex, const char* what);
    void SetCurrent(int track, const TrackEntryPtr& entry, bool interrupt);
    void EndEntry(const TrackEntryPtr& entry);
    void DisposeNext(TrackEntry& entry);
    void DeliverTime(TrackEntry& entry, double newTime);
    void Queue(Kind kind, const TrackEntryPtr& entry, const SkeletonEvent* event = nullptr);
    void Drain();

    SkeletonDataPtr _data;
    std::vector<TrackEntryPtr> _tracks;
    float _timeScale = 1;
    std::vector<Pending> _queue;
    bool _draining = false;
    std::map<std::string, std::unique_ptr<SkeletonClip>> _missing; // placeholders for unknown names
    SkeletonClip _emptyAnimation{"<empty>", 0};

    Event<TrackEntry*> _start, _interrupt, _end, _dispose, _complete;
    Event<TrackEntry*, const SkeletonEvent&> _event;
};

} // namespace engine
