/*
 * Implements the queries, playback controls and settings of tween handles, which all act on a core
 * shared by the copies of a handle. Controls forward to the core and do nothing on an empty
 * handle, for which the numeric queries return 0. Settings first pass through Live, Unstarted or
 * Timing, which give null once a change can no longer apply, so the setters need just one test.
 * They return the handle either way, so a chain of calls never breaks.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/PathCore.h"
#include "engine/tween/detail/SequenceCore.h"

#include <limits>
#include <string>

namespace engine {

Ease detail::DefaultEase()
{
    // Looked up on each call, so a changed default reaches later calls. OutQuad serves while there
    // is no manager.
    auto* manager = TweenManager::Instance();
    return manager ? manager->defaults.ease : Ease::OutQuad;
}

// ---------------------------------------------------------------- TweenHandle

float TweenHandle::Duration(bool includeLoops) const
{
    if (!_core) return 0;
    // The length of one loop is finite even when the loops are endless, so it is answered first. A
    // tween of 2 seconds with 3 loops gives 2 here and 6 below.
    if (!includeLoops) return float(_core->duration);
    if (_core->IsInfinite()) return std::numeric_limits<float>::infinity();
    return float(_core->FullDuration());
}

float TweenHandle::Elapsed(bool includeLoops) const
{
    if (!_core) return 0;
    // Sync has to come before position and complete are read.
    _core->Sync();
    if (includeLoops) return float(_core->position);
    // Once the tween is complete the subtraction below would give 0: with 3 loops of 2 seconds, 6
    // - 3 * 2. The full loop is reported instead. Midway, at position 5 with 2 loops done, the
    // result is 1.
    if (_core->complete) return float(_core->duration);
    return float(_core->position - _core->completedLoops * _core->duration);
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const
{
    if (!_core) return 0;
    _core->Sync();
    // Tested first, so that a finished tween of zero length gives 1 and not the 0 that the
    // division guards below return.
    if (_core->complete) return 1;
    if (includeLoops) {
        // Endless loops have no total to measure against, so their overall progress stays 0.
        if (_core->IsInfinite()) return 0;
        double full = _core->FullDuration();
        return full > 0 ? float(_core->position / full) : 0.0f;
    }
    return _core->duration > 0 ? Elapsed(false) / float(_core->duration) : 0.0f;
}

// Only a live tween that has started brings the warning; an empty handle or a killed tween gives
// null silently.
detail::TweenCore* TweenHandle::Unstarted(const char* what) const
{
    auto* c = Live();
    if (c && c->startupDone) {
        Log::Warning(std::string("Tween: ") + what + " has no effect once the tween has started");
        return nullptr;
    }
    return c;
}

// Builds on Unstarted, so a started tween inside a sequence gets one warning, not two. The parent
// has already placed the tween by its length, which is why delay, loops and speed are fixed from
// then on.
detail::TweenCore* TweenHandle::Timing(const char* what) const
{
    auto* c = Unstarted(what);
    if (c && c->parent) {
        Log::Warning(std::string("Tween: ") + what + " has no effect once the tween is in a sequence");
        return nullptr;
    }
    return c;
}

// SetUpdate calls this after changing the update type, so that the manager learns of it.
void TweenHandle::MarkUpdateChanged() const
{
    if (_core && _core->manager) _core->manager->MarkDirty();
}

// Each control call keeps the tween alive while it runs: a callback may drop this handle.
void TweenHandle::Kill(bool complete) const
{
    if (auto core = _core) core->Kill(complete);
}

void TweenHandle::Complete(bool withCallbacks) const
{
    if (auto core = _core) core->Complete(withCallbacks);
}

void TweenHandle::Play() const
{
    if (auto core = _core) core->Play();
}

void TweenHandle::Pause() const
{
    if (auto core = _core) core->Pause();
}

void TweenHandle::TogglePause() const
{
    if (auto core = _core) {
        // Looks at the playing flag alone, whereas IsPlaying is also false for a completed tween.
        if (core->playing) core->Pause();
        else core->Play();
    }
}

void TweenHandle::Restart(bool includeDelay, float changeDelayTo) const
{
    if (auto core = _core) core->Restart(includeDelay, changeDelayTo);
}

void TweenHandle::Rewind(bool includeDelay) const
{
    if (auto core = _core) core->Rewind(includeDelay);
}

void TweenHandle::Goto(float seconds, bool andPlay) const
{
    if (auto core = _core) core->GotoTime(seconds, andPlay);
}

void TweenHandle::Flip() const
{
    if (auto core = _core) core->Flip();
}

void TweenHandle::PlayForward() const
{
    if (auto core = _core) core->PlayForward();
}

void TweenHandle::PlayBackwards() const
{
    if (auto core = _core) core->PlayBackwards();
}

WaitUntil TweenHandle::WaitForCompletion() const
{
    // The lambda holds the core and not the handle, so the wait outlives the handle. A kill must
    // end it too, or a tween killed midway would be waited for without end. An empty handle ends
    // it at once.
    return WaitUntil{[core = _core] { return !core || !core->alive || core->complete; }};
}

WaitUntil TweenHandle::WaitForKill() const
{
    // Completion isn't enough here: with auto-kill off, a completed tween stays alive and the wait
    // goes on.
    return WaitUntil{[core = _core] { return !core || !core->alive; }};
}

// ---------------------------------------------------------------- Sequence

Sequence Sequence::Create() { return Tweens::Sequence(); }

// The isSequence flag is what makes the static_cast valid. For any other core the result is null
// and the building calls below do nothing.
detail::SequenceCore* Sequence::Timeline() const
{
    auto* c = Live();
    return c && c->isSequence ? static_cast<detail::SequenceCore*>(c) : nullptr;
}

Sequence& Sequence::Append(const TweenHandle& tween)
{
    if (auto* s = Timeline()) s->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    if (auto* s = Timeline()) s->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween)
{
    if (auto* s = Timeline()) s->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween)
{
    if (auto* s = Timeline()) s->Insert(seconds, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto* s = Timeline()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (auto* s = Timeline()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (auto* s = Timeline()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback)
{
    if (auto* s = Timeline()) s->PrependCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback)
{
    if (auto* s = Timeline()) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

// ---------------------------------------------------------------- PathTween

detail::PathCore* PathTween::Path(const char* what) const
{
    // No flag marks a path core, so the type is checked with dynamic_cast; another kind of tween
    // gives null without a warning.
    auto* c = Unstarted(what);
    return c ? dynamic_cast<detail::PathCore*>(c) : nullptr;
}

PathTween& PathTween::SetClosed(bool closed)
{
    if (auto* p = Path("SetClosed")) p->closed = closed;
    return *this;
}

PathTween& PathTween::SetLookAhead(float lookAhead)
{
    if (auto* p = Path("SetLookAhead")) {
        p->look = detail::PathCore::LookKind::Ahead;
        p->lookAhead = lookAhead;
    }
    return *this;
}

PathTween& PathTween::SetLookAt(Vector3 point)
{
    if (auto* p = Path("SetLookAt")) {
        // There is a single look setting, so the later of SetLookAhead and SetLookAt wins.
        p->look = detail::PathCore::LookKind::Point;
        p->lookPoint = point;
    }
    return *this;
}

PathTween& PathTween::SetUp(Vector3 up)
{
    if (auto* p = Path("SetUp")) p->up = up;
    return *this;
}

PathTween& PathTween::SetPathMode(PathMode mode)
{
    if (auto* p = Path("SetPathMode")) p->mode = mode;
    return *this;
}

PathTween& PathTween::OnWaypointChange(std::function<void(int)> callback)
{
    // Uses Live and not Path, so the callback can be set or replaced after the start. An empty
    // function is stored as null, which clears the callback.
    if (auto* c = Live()) {
        c->Callbacks().onWaypointChange =
            callback ? std::make_shared<const std::function<void(int)>>(std::move(callback)) : nullptr;
    }
    return *this;
}

} // namespace engine
