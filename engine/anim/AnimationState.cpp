/*
 * Advances the entries playing on numbered tracks, mixes one into the next and turns what happened
 * on the way into notifications. Update moves the times and hands over to queued entries, while
 * DeliverTime finds the clip events and completions that were passed. These steps raise nothing
 * themselves: they append to one shared queue, which Drain delivers in order once the tracks are
 * consistent again. Apply just reads the resulting times and mix progress to pose a skeleton. An
 * entry owns its successor and the entry it mixes from, so a track's current entry keeps its whole
 * chain alive.
 */
#include "engine/anim/AnimationState.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Summed float frame times miss round numbers by a hair; times this close count as reached.
constexpr double kTolerance = 1e-6;
} // namespace

// --- TrackEntry ---

float TrackEntry::AnimationTime() const
{
    // Track time keeps growing over the loops and is folded into the clip's range here. With a
    // start of 0.5 and a duration of 2, a looping entry at track time 5 gives 0.5 + 1 = 1.5.
    // Without looping the result stops at the animation's end.
    double duration = Duration();
    if (_loop && duration > 0) return float(_animationStart + std::fmod(_trackTime, duration));
    return float(std::min(_trackTime + _animationStart, double(_animationEnd)));
}

float TrackEntry::AnimationLast() const
{
    // A negative cursor means nothing has been delivered yet, which is reported as -1 and not as a
    // clip time. Otherwise the cursor is mapped the way AnimationTime maps the track time.
    if (_cursor < 0) return -1;
    double duration = Duration();
    if (_loop && duration > 0) return float(_animationStart + std::fmod(_cursor, duration));
    return float(std::min(_cursor + _animationStart, double(_animationEnd)));
}

void TrackEntry::SetAnimationLast(float time)
{
    // Any negative time becomes exactly -1, which puts an event at the very start back into the
    // next delivery window. Other values count from the animation's start, so 1.5 with a start of
    // 1 puts the cursor at 0.5, in the first loop.
    _cursor = time < 0 ? -1.0 : double(time) - _animationStart;
}

// For a looping entry this turns true at the end of the first loop and stays so as the track time
// grows.
bool TrackEntry::IsComplete() const { return _trackTime + kTolerance >= Duration(); }

float TrackEntry::TrackComplete() const
{
    // The track time at which the entry completes next. Looping with duration 2 at track time 5
    // gives 2 * (1 + 2) = 6, and exactly at 4 it is already the following end, 6. A one-shot that
    // has run past its end gives its present time.
    double duration = Duration();
    if (duration <= 0) return float(_trackTime);
    if (_loop) return float(duration * (1 + std::floor((_trackTime + kTolerance) / duration)));
    return float(std::max(duration, _trackTime));
}

void TrackEntry::ClearListeners()
{
    // Drops the entry's own listeners; those registered on the AnimationState are separate and
    // stay.
    _start.Clear();
    _interrupt.Clear();
    _end.Clear();
    _dispose.Clear();
    _complete.Clear();
    _event.Clear();
}

// --- AnimationState ---

AnimationState::AnimationState(SkeletonDataPtr data) : _data(std::move(data)) {}

AnimationState::~AnimationState() = default;

void AnimationState::ClearListeners()
{
    _start.Clear();
    _interrupt.Clear();
    _end.Clear();
    _dispose.Clear();
    _complete.Clear();
    _event.Clear();
}

void AnimationState::Reset(SkeletonDataPtr data)
{
    // Goes through each track's queue and, from each entry, down what it mixes from. Callers may
    // still hold these entries, so they are marked disposed and lose their back pointer and
    // listeners here, as no Dispose notification will do it.
    for (auto& t : _tracks) {
        for (TrackEntryPtr e = t; e; e = e->_next) {
            for (TrackEntryPtr f = e; f; f = f->_mixingFrom) {
                f->_disposed = true;
                f->_mixingTo = nullptr;
                f->ClearListeners();
            }
        }
    }
    _tracks.clear();
    _queue.clear();
    ClearListeners();
    _timeScale = 1;
    _data = std::move(data);
    _missing.clear();
}

const SkeletonClip* AnimationState::Resolve(const std::string& name)
{
    // The placeholder made for an unknown name has zero duration and is kept under that name.
    // Asking again returns the same clip without logging again, until Reset empties the map. The
    // map owns it, so the plain pointer stays good while the map entry exists.
    if (_data)
        if (const SkeletonClip* clip = _data->FindAnimation(name)) return clip;
    auto& placeholder = _missing[name];
    if (!placeholder) {
        Log::Error("AnimationState: animation not found: " + name + (_data ? " in '" + _data->Name() + "'" : ""));
        placeholder = std::make_unique<SkeletonClip>(name, 0);
    }
    return placeholder.get();
}

bool AnimationState::ValidTrack(int trackIndex, const char* what)
{
    // Set and Add grow the track list to index + 1, so the upper bound of 999 keeps a stray index
    // from allocating a huge list.
    if (trackIndex >= 0 && trackIndex < 1000) return true;
    Log::Error(std::string("AnimationState.") + what + ": invalid track index " + std::to_string(trackIndex));
    return false;
}

// Builds an entry without putting it on a track. The mix duration comes from the data for the pair
// of `last` and the new clip; with no predecessor or no data it is 0, a hard cut.
TrackEntryPtr AnimationState::NewEntry(int track, const SkeletonClip* animation, bool loop, const TrackEntry* last) const
{
    auto e = std::make_shared<TrackEntry>();
    e->_track = track;
    e->_animation = animation;
    // Compared by address, so a placeholder for an unknown name does not count as the empty
    // animation although its duration is 0 too.
    e->_empty = animation == &_emptyAnimation;
    e->_loop = loop;
    e->_animationEnd = animation->Duration();
    e->_mixDuration = last && _data ? _data->GetMix(last->_animation, animation) : 0.0f;
    return e;
}

TrackEntryPtr AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop)
{
    if (!ValidTrack(trackIndex, "SetAnimation")) return nullptr;
    return SetAnimation(trackIndex, Resolve(animationName), loop);
}

TrackEntryPtr AnimationState::SetAnimation(int trackIndex, const SkeletonClip* animation, bool loop)
{
    if (!ValidTrack(trackIndex, "SetAnimation")) return nullptr;
    return Set(trackIndex, animation ? animation : &_emptyAnimation, loop, nullptr);
}

// Common path for replacing a track's animation; a null `mix` keeps the duration that NewEntry
// looked up. Queued entries are disposed first, so their notifications come before the old entry's
// Interrupt and the new one's Start. Unless a drain is already running, Drain calls the listeners
// before this returns, so a listener may already have replaced the returned entry.
TrackEntryPtr AnimationState::Set(int track, const SkeletonClip* animation, bool loop, const float* mix)
{
    if (size_t(track) >= _tracks.size()) _tracks.resize(size_t(track) + 1);
    TrackEntryPtr current = _tracks[size_t(track)];
    if (current) DisposeNext(*current);
    TrackEntryPtr entry = NewEntry(track, animation, loop, current.get());
    if (mix) entry->_mixDuration = *mix;
    SetCurrent(track, entry, true);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay)
{
    if (!ValidTrack(trackIndex, "AddAnimation")) return nullptr;
    return Add(trackIndex, Resolve(animationName), loop, delay, nullptr);
}

TrackEntryPtr AnimationState::AddAnimation(int trackIndex, const SkeletonClip* animation, bool loop, float delay)
{
    if (!ValidTrack(trackIndex, "AddAnimation")) return nullptr;
    return Add(trackIndex, animation ? animation : &_emptyAnimation, loop, delay, nullptr);
}

// Appends to the end of the track's chain. `_delay` has two meanings: for a queued entry it is the
// track time of its predecessor at which it takes over, for a current entry it is the time left to
// wait.
TrackEntryPtr AnimationState::Add(int track, const SkeletonClip* animation, bool loop, float delay, const float* mix)
{
    if (size_t(track) >= _tracks.size()) _tracks.resize(size_t(track) + 1);
    TrackEntry* last = _tracks[size_t(track)].get();
    while (last && last->_next) last = last->_next.get();
    TrackEntryPtr entry = NewEntry(track, animation, loop, last);
    if (mix) entry->_mixDuration = *mix;
    // On an idle track the entry becomes current and its Start is raised right away; Update then
    // counts the delay down before moving its time.
    if (!last) {
        SetCurrent(track, entry, true);
        entry->_delay = std::max(0.0f, delay);
        Drain();
        return entry;
    }
    double d = delay;
    // Resolves "at completion" to a track time of the predecessor. A one-shot of 2 seconds, a mix
    // of 0.5 and a delay of 0 give 2 - 0.5 = 1.5, so the mix finishes as the old clip ends. A loop
    // of 2 seconds at track time 5 gives 6 - 0.5 = 5.5.
    if (d <= 0) {
        double duration = last->Duration();
        if (duration > 0) {
            if (last->_loop) d += duration * (1 + std::floor((last->_trackTime + kTolerance) / duration));
            else d += std::max(duration, last->_trackTime);
            d -= entry->_mixDuration;
        } else {
            // Nothing to wait for in a predecessor without length: the new entry takes over at the
            // next Update that reaches it.
            d = last->_trackTime;
        }
    }
    entry->_delay = std::max(0.0, d);
    last->_next = entry;
    return entry;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration)
{
    if (!ValidTrack(trackIndex, "SetEmptyAnimation")) return nullptr;
    float mix = std::max(0.0f, mixDuration);
    // The explicit mix replaces the one from the data. With the track end set to the same time,
    // Update clears the track as soon as the old entry has faded out.
    TrackEntryPtr entry = Set(trackIndex, &_emptyAnimation, false, &mix);
    entry->_trackEnd = mix;
    return entry;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay)
{
    if (!ValidTrack(trackIndex, "AddEmptyAnimation")) return nullptr;
    float mix = std::max(0.0f, mixDuration);
    TrackEntryPtr entry = Add(trackIndex, &_emptyAnimation, false, delay, &mix);
    entry->_trackEnd = mix;
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration)
{
    // Holding the flag turns the Drain inside each call into a no-op, so no listener changes
    // tracks while this loop runs. Restoring the former value matters when a listener made this
    // call: the drain already running then delivers the notifications.
    bool outer = _draining;
    _draining = true;
    for (size_t t = 0; t < _tracks.size(); ++t)
        if (_tracks[t]) SetEmptyAnimation(int(t), mixDuration);
    _draining = outer;
    Drain();
}

void AnimationState::ClearTrack(int trackIndex)
{
    if (trackIndex < 0 || size_t(trackIndex) >= _tracks.size()) return;
    // The local copy keeps the entry alive after its slot is emptied. An index without a track, or
    // an empty track, is ignored silently.
    TrackEntryPtr current = _tracks[size_t(trackIndex)];
    if (!current) return;
    DisposeNext(*current);
    _tracks[size_t(trackIndex)] = nullptr;
    EndEntry(current);
    Drain();
}

void AnimationState::ClearTracks()
{
    // Notifications are held back as in SetEmptyAnimations. The list is emptied before Drain, so
    // an animation that a listener starts in response is not wiped.
    bool outer = _draining;
    _draining = true;
    for (size_t t = 0; t < _tracks.size(); ++t) ClearTrack(int(t));
    _tracks.clear();
    _draining = outer;
    Drain();
}

TrackEntryPtr AnimationState::GetCurrent(int trackIndex) const
{
    if (trackIndex < 0 || size_t(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[size_t(trackIndex)];
}

// Puts `entry` on a track that must already exist; the caller drains afterwards. The queue order
// is Interrupt for the old entry, End and Dispose for whatever stops now, then Start for the new
// one.
void AnimationState::SetCurrent(int track, const TrackEntryPtr& entry, bool interrupt)
{
    TrackEntryPtr from = _tracks[size_t(track)];
    _tracks[size_t(track)] = entry;
    if (from) {
        if (interrupt) Queue(Kind::Interrupt, from);
        entry->_mixingFrom = nullptr;
        if (entry->_mixDuration > 0) {
            // One level of mixing: what the old entry still mixed from ends now.
            if (from->_mixingFrom) {
                EndEntry(from->_mixingFrom);
                from->_mixingFrom = nullptr;
            }
            entry->_mixingFrom = from;
            // The way back is a plain pointer, because the new entry already owns the old one and
            // two owning links would keep both alive forever.
            from->_mixingTo = entry.get();
            entry->_mixTime = 0;
        } else {
            EndEntry(from);
        }
    }
    Queue(Kind::Start, entry);
}

void AnimationState::EndEntry(const TrackEntryPtr& entry)
{
    // The ended flag makes a second call harmless, so End and Dispose are queued once per entry.
    // What the entry still mixes from is ended first.
    if (!entry || entry->_ended) return;
    if (entry->_mixingFrom) {
        EndEntry(entry->_mixingFrom);
        entry->_mixingFrom = nullptr;
    }
    entry->_ended = true;
    entry->_mixingTo = nullptr;
    Queue(Kind::End, entry);
    Queue(Kind::Dispose, entry);
}

void AnimationState::DisposeNext(TrackEntry& entry)
{
    // Queued entries have not started, so they get Dispose without End, and marking them ended
    // keeps EndEntry from queueing more. Each link is cut before moving on, leaving no disposed
    // entry holding its successors.
    TrackEntryPtr next = std::move(entry._next);
    entry._next = nullptr;
    while (next) {
        next->_ended = true;
        Queue(Kind::Dispose, next);
        TrackEntryPtr after = std::move(next->_next);
        next->_next = nullptr;
        next = std::move(after);
    }
}

// Queues the clip events and completions that lie after the cursor up to `newTime`, in time order,
// then moves the cursor. A step that does not go forward delivers nothing and leaves the cursor
// where it is.
void AnimationState::DeliverTime(TrackEntry& entry, double newTime)
{
    double from = entry._cursor;
    if (newTime <= from) return;
    double duration = entry.Duration();
    struct Mark {
        double at;
        int order; // events before the completion at the same instant
        const SkeletonClip::KeyedEvent* event;
    };
    std::vector<Mark> marks;
    // Both ends are shifted by the same tolerance, so consecutive windows meet without gap or
    // overlap. A step ending at 0.9999999 already delivers an event at 1.0, and the next window
    // opens just above 1.0000009, so it does not come twice.
    auto inWindow = [&](double at) { return at > from + kTolerance && at <= newTime + kTolerance; };
    const auto& events = entry._animation->Events();
    if (entry._loop && duration > 0) {
        // Loop k starts at track time k * duration. With duration 2, cursor 3 and new time 6.5,
        // loops 0 to 3 are examined and the window keeps the completions at 4 and 6. Starting one
        // loop early is harmless, since inWindow drops what was already passed.
        long first = std::max(0L, long(std::floor(std::max(0.0, from) / duration)) - 1);
        long last = long(std::floor((newTime + kTolerance) / duration));
        for (long k = first; k <= last; ++k) {
            for (const auto& e : events) {
                if (e.time < entry._animationStart || e.time > entry._animationEnd) continue;
                double at = double(k) * duration + (e.time - entry._animationStart);
                if (inWindow(at)) marks.push_back({at, 0, &e});
            }
            // The start of loop k is the completion of the loop before it, so loop 0 has none.
            if (k >= 1 && inWindow(double(k) * duration)) marks.push_back({double(k) * duration, 1, nullptr});
        }
    } else {
        for (const auto& e : events) {
            if (e.time < entry._animationStart || e.time > entry._animationEnd) continue;
            double at = e.time - entry._animationStart;
            if (inWindow(at)) marks.push_back({at, 0, &e});
        }
        // A one-shot completes once, when the window passes its duration. With zero length that is
        // at 0, inside the first window when the cursor is still negative.
        if (inWindow(std::max(0.0, duration))) marks.push_back({std::max(0.0, duration), 1, nullptr});
    }
    // The stable sort keeps the clip's own order for events at the same instant.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.at < b.at || (a.at == b.at && a.order < b.order); });
    TrackEntryPtr self = entry.shared_from_this();
    for (const Mark& m : marks) {
        if (!m.event) {
            Queue(Kind::Complete, self);
            continue;
        }
        SkeletonEvent ev;
        ev.data = m.event->data;
        ev.time = m.event->time;
        ev.intValue = m.event->intValue;
        ev.floatValue = m.event->floatValue;
        ev.stringValue = m.event->stringValue;
        ev.volume = m.event->volume;
        ev.balance = m.event->balance;
        Queue(Kind::Event, self, &ev);
    }
    // The cursor moves even when nothing was found, or the next window would cover this span
    // again.
    entry._cursor = newTime;
}

void AnimationState::Update(float deltaIn)
{
    double delta = double(deltaIn) * _timeScale;
    for (size_t t = 0; t < _tracks.size(); ++t) {
        TrackEntryPtr e = _tracks[t];
        if (!e) continue;
        double d = delta * e->_timeScale;
        // A waiting current entry uses up its delay first and plays just the remainder: 0.1 left
        // and a step of 0.25 move it by 0.15. While it waits, the rest of the track's step is
        // skipped.
        if (e->_delay > 0) {
            e->_delay -= d;
            if (e->_delay > kTolerance) continue;
            d = -e->_delay;
            e->_delay = 0;
        }
        // Loops because one long step may run through several short queued entries.
        for (;;) {
            TrackEntryPtr next = e->_next;
            double newTime = e->_trackTime + d;
            if (next && newTime + kTolerance >= next->_delay) {
                // The current entry plays up to the queued one's start, which takes the rest.
                double at = std::max(e->_trackTime, next->_delay);
                // Delivered before the change-over, so the old entry's last events and completion
                // are queued ahead of its Interrupt.
                DeliverTime(*e, at);
                e->_trackTime = at;
                // Dividing by the old entry's time scale turns the leftover into unscaled time for
                // the new entry to scale itself. With scale 2, a take-over at 1.5 and a new time
                // of 1.9, 0.2 is left. A scale of 0 leaves nothing and avoids the division.
                double rest = e->_timeScale != 0 ? std::max(0.0, newTime - at) / e->_timeScale : 0.0;
                // The entry is about to become current, where a positive delay would make Update
                // and Apply treat it as still waiting.
                next->_delay = 0;
                e->_next = nullptr;
                SetCurrent(int(t), next, true);
                e = next;
                d = rest * e->_timeScale;
                continue;
            }
            DeliverTime(*e, newTime);
            e->_trackTime = newTime;
            break;
        }
        if (TrackEntryPtr from = e->_mixingFrom) {
            e->_mixTime += delta;
            // The outgoing entry keeps moving so that its pose does not freeze, but without
            // DeliverTime: while fading out it raises neither events nor completions.
            from->_trackTime += delta * from->_timeScale;
            if (e->_mixTime + kTolerance >= e->_mixDuration) {
                EndEntry(from);
                e->_mixingFrom = nullptr;
            }
        }
        // Waits for the mix to finish even if the track end has passed, since removing the entry
        // earlier would cut the fade short.
        if (!e->_mixingFrom && e->_trackTime + kTolerance >= e->_trackEnd) {
            _tracks[t] = nullptr;
            DisposeNext(*e);
            EndEntry(e);
        }
    }
    Drain();
}

bool AnimationState::Apply(Skeleton& skeleton)
{
    // Starting from the setup pose keeps the bones from accumulating what earlier frames applied.
    // It happens even when no track is active and the result is false.
    skeleton.SetBonesToSetupPose();
    bool applied = false;
    for (const auto& e : _tracks) {
        if (!e || e->_delay > 0) continue;
        double mix = 1;
        if (TrackEntry* from = e->_mixingFrom.get()) {
            // The outgoing entry goes first with what the incoming one does not take yet: 0.1 into
            // a mix of 0.4 gives 0.75 of its alpha to the old and 0.25 of its own alpha to the
            // new.
            mix = e->_mixDuration > 0 ? std::min(1.0, e->_mixTime / e->_mixDuration) : 1.0;
            from->_animation->Apply(skeleton, from->AnimationTime(), from->_alpha * float(1 - mix), false);
        }
        e->_animation->Apply(skeleton, e->AnimationTime(), e->_alpha * float(mix), true);
        applied = true;
    }
    return applied;
}

void AnimationState::Queue(Kind kind, const TrackEntryPtr& entry, const SkeletonEvent* event)
{
    // The pending record shares ownership of the entry and holds a copy of the event, so both
    // outlive the track change or the local variable they came from.
    Pending p{kind, entry, {}};
    if (event) p.event = *event;
    _queue.push_back(std::move(p));
}

void AnimationState::Drain()
{
    if (_draining) return; // the outer drain delivers what listeners queue
    _draining = true;
    // Works by index and moves the record out first, because a listener that queues more can make
    // the vector reallocate. The size is read again each time, so those additions are delivered in
    // this same pass.
    for (size_t i = 0; i < _queue.size(); ++i) {
        Pending p = std::move(_queue[i]); // listeners may queue more
        TrackEntry* e = p.entry.get();
        // An exception that gets here is logged, so one failing listener does not keep the later
        // notifications from being delivered.
        try {
            switch (p.kind) {
            case Kind::Start:
                e->_start.Raise(e);
                _start.Raise(e);
                break;
            case Kind::Interrupt:
                e->_interrupt.Raise(e);
                _interrupt.Raise(e);
                break;
            case Kind::End:
                e->_end.Raise(e);
                _end.Raise(e);
                break;
            case Kind::Dispose:
                e->_dispose.Raise(e);
                _dispose.Raise(e);
                break;
            case Kind::Complete:
                e->_complete.Raise(e);
                _complete.Raise(e);
                break;
            case Kind::Event:
                e->_event.Raise(e, p.event);
                _event.Raise(e, p.event);
                break;
            }
        } catch (const std::exception& ex) {
            Log::Error(std::string("AnimationState: exception in a listener: ") + ex.what());
        }
        // Marked after the Dispose listeners have run, so they still see the entry as not
        // disposed. Its listeners are then released even if someone keeps the entry.
        if (p.kind == Kind::Dispose) {
            e->_disposed = true;
            e->ClearListeners();
        }
    }
    _queue.clear();
    _draining = false;
}

} // namespace engine
