/*
 * Plays named clips on a scene object. States come from AddClip or, lazily, from the serialized
 * clip list through SyncClips, which GetState and Step run first. Play enables one state, disables
 * the others and registers the component with the AnimationSystem. Step then advances the enabled
 * states, poses the object and delivers the events passed on the way, using each state's unwrapped
 * play time and event cursor to decide which are due.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Play times are summed floats: within this of the end counts as the end.
double EndTolerance(double length) { return 1e-6 + length * 1e-7; }
} // namespace

Animation::Animation() = default;

Animation::~Animation()
{
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

void Animation::SetClip(AnimationClipPtr clip)
{
    _defaultClip = std::move(clip);
    if (_defaultClip && !GetState(_defaultClip->Name())) AddClip(_defaultClip);
}

void Animation::AddClip(AnimationClipPtr clip, const std::string& name)
{
    if (!clip) return;
    // Swapping the clip inside the existing state keeps its time, speed and weight, and pointers
    // handed out by GetState stay valid.
    for (auto& s : _states) {
        if (s->Name() == name) {
            s->_clip = std::move(clip);
            return;
        }
    }
    _states.push_back(std::make_unique<AnimationClipState>(name, std::move(clip)));
}

void Animation::AddClip(AnimationClipPtr clip)
{
    if (clip) {
        // The name is copied first because the call below moves the clip, and the order in which
        // arguments are evaluated is not fixed.
        std::string name = clip->Name();
        AddClip(std::move(clip), name);
    }
}

void Animation::RemoveClip(const std::string& name)
{
    // Destroys the state, so pointers to it from GetState dangle. SyncClips does not bring a
    // listed clip back until the size of _clips changes or a default clip finds no states left.
    std::erase_if(_states, [&](const auto& s) { return s->Name() == name; });
}

void Animation::SyncClips()
{
    if (_syncedClips == _clips.size() && (!_defaultClip || !_states.empty())) return;
    for (auto& clip : _clips)
        if (clip) {
            bool known = false;
            // The names are compared here instead of calling GetState, which would enter SyncClips
            // again and recurse without end.
            for (auto& s : _states) known |= s->Name() == clip->Name();
            if (!known) AddClip(clip);
        }
    _syncedClips = _clips.size();
    if (_defaultClip) {
        bool known = false;
        for (auto& s : _states) known |= s->Name() == _defaultClip->Name();
        if (!known) AddClip(_defaultClip);
    }
}

AnimationClipState* Animation::GetState(const std::string& name)
{
    SyncClips();
    for (auto& s : _states)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<AnimationClipState*> Animation::States()
{
    SyncClips();
    std::vector<AnimationClipState*> out;
    for (auto& s : _states) out.push_back(s.get());
    return out;
}

// The first setting that is not Default wins: state, clip, component, then Once. A Default state
// with a Loop clip on a PingPong component gives Loop.
WrapMode Animation::ModeOf(const AnimationClipState& s) const
{
    if (s._wrapMode != WrapMode::Default) return s._wrapMode;
    if (s._clip && s._clip->GetWrapMode() != WrapMode::Default) return s._clip->GetWrapMode();
    return _wrapMode == WrapMode::Default ? WrapMode::Once : _wrapMode;
}

bool Animation::Play(PlayMode mode)
{
    if (!_defaultClip) {
        Log::Warning("Animation on '" + Name() + "' has no default clip to play");
        return false;
    }
    return Play(_defaultClip->Name(), mode);
}

bool Animation::Play(const AnimationClipPtr& clip)
{
    if (!clip) return false;
    if (!GetState(clip->Name())) AddClip(clip);
    return Play(clip->Name());
}

bool Animation::Play(const std::string& name, PlayMode)
{
    AnimationClipState* state = GetState(name);
    if (!state) {
        Log::Warning("The animation state " + name + " could not be played because it couldn't be found!");
        return false;
    }
    // The other states stop whatever the mode. Nothing is sampled for them, so properties that
    // only they animate keep their last values.
    for (auto& s : _states) {
        if (s.get() == state) continue;
        s->_enabled = false;
        s->_time = 0;
    }
    if (!state->_enabled) {
        state->_enabled = true;
        state->_time = 0;
        // Below zero, so that the next Step also delivers events at time 0, which must lie after
        // the cursor.
        state->_eventCursor = -1;
        if (state->_clip && GetSceneObject()) state->_clip->SampleAnimation(*GetSceneObject(), 0, state->_weight);
    }
    // When inactive or without an engine, the state is still enabled; OnEnable registers the
    // component later.
    if (Engine::HasCurrent() && IsActiveAndEnabled()) AnimationSystem::Get().Add(this);
    return true;
}

bool Animation::CrossFade(const std::string& name, float, PlayMode mode) { return Play(name, mode); }

bool Animation::IsPlaying() const
{
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->_enabled; });
}

bool Animation::IsPlaying(const std::string& name) const
{
    for (auto& s : _states)
        if (s->Name() == name) return s->_enabled;
    return false;
}

void Animation::Stop()
{
    for (auto& s : _states) {
        s->_enabled = false;
        s->_time = 0;
    }
}

void Animation::Stop(const std::string& name)
{
    if (auto* s = GetState(name)) {
        s->_enabled = false;
        s->_time = 0;
    }
}

void Animation::Rewind()
{
    for (auto& s : _states) s->SetTime(0);
}

void Animation::Rewind(const std::string& name)
{
    if (auto* s = GetState(name)) s->SetTime(0);
}

void Animation::Sample()
{
    SceneObject* obj = GetSceneObject();
    if (!obj) return;
    for (auto& s : _states)
        if (s->_enabled && s->_clip)
            s->_clip->SampleAnimation(*obj, float(WrapClipTime(s->_time, s->Length(), ModeOf(*s))), s->_weight);
}

void Animation::Step(float dt)
{
    SceneObject* obj = GetSceneObject();
    if (!obj) return;
    SyncClips();
    struct Pending {
        AnimationClipPtr clip;
        AnimationEvent event;
    };
    // Each entry holds the clip and a copy of the event, as a handler may remove the state or
    // change the clip while the list is being worked through.
    std::vector<Pending> events;
    for (auto& s : _states) {
        if (!s->_enabled || !s->_clip) continue;
        const AnimationClip& clip = *s->_clip;
        WrapMode mode = ModeOf(*s);
        double length = clip.Length();
        s->_time += double(dt) * s->_speed;
        bool once = mode == WrapMode::Once || mode == WrapMode::Default;
        // For a length of 2 the tolerance is 1.2e-6, so a summed time of 1.999999 already ends the
        // play.
        bool ended = once && s->_time >= length - EndTolerance(length);
        // Raised to the length, so an event at the very end still fires when the summed time falls
        // just short.
        double until = ended ? std::max(s->_time, length) : s->_time;
        clip.ForEachEvent(s->_eventCursor, until, mode == WrapMode::Loop || mode == WrapMode::PingPong,
                          [&](const AnimationEvent& e) { events.push_back({s->_clip, e}); });
        s->_eventCursor = until;
        if (ended) {
            clip.SampleAnimation(*obj, float(length), s->_weight);
            s->_enabled = false;
            s->_time = 0;
        } else {
            clip.SampleAnimation(*obj, float(WrapClipTime(s->_time, length, mode)), s->_weight);
        }
    }
    // Events run last: they may stop, replay or destroy this component.
    Ref<Animation> self(this);
    for (auto& p : events) {
        // A handler may have destroyed this component; the Ref then tests false and the remaining
        // events are dropped.
        if (!self) return;
        p.clip->SendEvent(*obj, p.event);
    }
}

void Animation::OnEnable()
{
    SyncClips();
    AnimationSystem::Get().Add(this);
    if (_playAutomatically && _defaultClip) Play();
}

void Animation::OnDisable()
{
    Stop();
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

} // namespace engine
