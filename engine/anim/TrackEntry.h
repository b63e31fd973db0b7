#pragma once
#include "engine/core/Event.h"

#include <limits>
#include <memory>

namespace engine {

class AnimationState;
class SkeletonClip;
struct SkeletonEvent;

// One animation set or queued on a track of an animation state. Times are seconds. The entry
// raises Start when it becomes current, Interrupt when another replaces it, Complete each time
// it reaches its end (every loop when looping), Event for keyed events, End when it is no longer
// applied and Dispose last; the same notifications are raised state-wide after the entry's own.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    int TrackIndex() const { return _track; }
    const SkeletonClip* Animation() const { return _animation; }
    bool IsEmptyAnimation() const { return _empty; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds (of the previous entry's track time, for a queued entry) before it starts.
    float Delay() const { return float(_delay); }
    void SetDelay(float delay) { _delay = delay; }
    // Seconds since it started, scaled by its time scale; it keeps growing past the end.
    float TrackTime() const { return float(_trackTime); }
    void SetTrackTime(float time) { _trackTime = time; }
    // The track time at which the track is cleared (infinite unless set).
    float TrackEnd() const { return float(_trackEnd); }
    void SetTrackEnd(float time) { _trackEnd = time; }
    float AnimationStart() const { return _animationStart; }
    void SetAnimationStart(float time) { _animationStart = time; }
    float AnimationEnd() const { return _animationEnd; }
    void SetAnimationEnd(float time) { _animationEnd = time; }
    // The animation time up to which events and completion were delivered.
    float AnimationLast() const;
    void SetAnimationLast(float time);
    // The animation time the skeleton is posed at.
    float AnimationTime() const;
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Seconds over which it mixes in from the entry it replaced.
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds; }
    float MixTime() const { return float(_mixTime); }
    void SetMixTime(float seconds) { _mixTime = seconds; }

    TrackEntry* MixingFrom() const { return _mixingFrom.get(); }
    TrackEntry* MixingTo() const { return _mixingTo; }
    TrackEntry* Next() const { return _next.get(); }

    // Played at least once to its end.
    bool IsComplete() const;
    // The track time of its next completion.
    float TrackComplete() const;
    bool IsDisposed() const { return _disposed; }

    EventAccessor<TrackEntry*> OnStart() { return EventAccessor(_start); }
    EventAccessor<TrackEntry*> OnInterrupt() { return EventAccessor(_interrupt); }
    EventAccessor<TrackEntry*> OnEnd() { return EventAccessor(_end); }
    EventAccessor<TrackEntry*> OnDispose() { return EventAccessor(_dispose); }
    EventAccessor<TrackEntry*> OnComplete() { return EventAccessor(_complete); }
    EventAccessor<TrackEntry*, const SkeletonEvent&> OnEvent() { return EventAccessor(_event); }

private:
    friend class AnimationState;
    double Duration() const { return double(_animationEnd) - _animationStart; }
    void ClearListeners();

    int _track = 0;
    const SkeletonClip* _animation = nullptr;
    bool _empty = false;
    bool _loop = false;
    double _delay = 0;
    double _trackTime = 0;
    double _trackEnd = std::numeric_limits<double>::infinity();
    float _animationStart = 0;
    float _animationEnd = 0;
    double _cursor = -1; // track time up to which events and completion were delivered
    float _timeScale = 1;
    float _alpha = 1;
    float _mixDuration = 0;
    double _mixTime = 0;
    std::shared_ptr<TrackEntry> _mixingFrom;
    TrackEntry* _mixingTo = nullptr;
    std::shared_ptr<TrackEntry> _next;
    bool _ended = false;
    bool _disposed = false;

    Event<TrackEntry*> _start, _interrupt, _end, _dispose, _complete;
    Event<TrackEntry*, const SkeletonEvent&> _event;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

} // namespace engine
