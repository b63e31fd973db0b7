/*
 * Runs a controller's layered state machines and applies the clips of their states to the scene
 * object. Bind turns the controller into parameter values and one run record per layer, with
 * indices matching the controller's layers and states. Play and the cross-fade calls leave a
 * request on a layer, and the next Step carries it out. Step moves the layers in order, then
 * samples the curves, then takes up a controller swap that was held back, and sends the collected
 * clip events last. Parameters are shared by the layers.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The allowance grows with the clip's length, as the rounding error of summed times does: for a
// length of 10 it is 2e-6.
double AnimatorEndTolerance(double length) { return 1e-6 + length * 1e-7; }

// Wraps the calls into state behaviours. Logging the exception lets the layer finish its step; if
// it escaped, `_inStep` would stay set and later steps would return at once.
template <class F>
void Guarded(const char* what, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Animator: exception in ") + what + ": " + e.what());
    }
}
} // namespace

Animator::Animator() = default;

Animator::~Animator()
{
    // Find is used because there may be no engine any more. Removing an animator that OnDisable
    // already took out does nothing.
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

// 32-bit FNV-1a over the name's bytes. Reading them as unsigned char keeps bytes above 127 from
// being sign-extended, and the result may be negative as an int. States, tags and parameters use
// the same function, so ids can be compared with it.
int Animator::StringToHash(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return int(h);
}

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller)
{
    // StepLayer holds references into the controller and the layers, which a swap in the middle of
    // a step would invalidate.
    if (_inStep) { // a behaviour swaps the controller: it takes effect after this step
        _pendingController = std::move(controller);
        _controllerPending = true;
        return;
    }
    _controller = std::move(controller);
    _bound = false;
    Bind();
}

void Animator::Bind()
{
    // Does its work once per controller, so callers may invoke it freely before they touch
    // parameters or layers.
    if (_bound) return;
    _bound = true;
    std::map<std::string, Param> params;
    _hashes.clear();
    _layers.clear();
    if (!_controller) {
        _params.clear();
        return;
    }
    for (const auto& p : _controller->parameters) {
        Param param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
        // A trigger starts unset whatever its default says. A parameter that the previous
        // controller had with the same name and type then keeps its present value, so a swap does
        // not lose it.
        if (p.type == AnimatorControllerParameterType::Trigger) param.b = false;
        if (auto old = _params.find(p.name); old != _params.end() && old->second.type == p.type) param = old->second;
        params[p.name] = param;
        _hashes[StringToHash(p.name)] = p.name;
    }
    _params = std::move(params);
    for (const auto& layer : _controller->layers) {
        LayerRun run;
        run.weight = layer.defaultWeight;
        for (const auto& state : layer.states) {
            // The factories give this animator its own behaviour instances. One list is stored per
            // state, even an empty one, since Enter, Exit and UpdateBehaviours index them by
            // state.
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            for (const auto& factory : state.behaviours)
                if (factory)
                    if (auto b = factory()) list.push_back(std::move(b));
            run.behaviours.push_back(std::move(list));
        }
        _layers.push_back(std::move(run));
    }
    if (!_layers.empty()) _layers[0].weight = 1; // the base layer always counts fully
}

// Forgets the current and next states without calling OnStateExit; the next step enters the
// default state. A request left by Play is kept, so calling Play before the object is enabled
// works. Layer weights are kept too.
void Animator::ResetLayers()
{
    for (auto& l : _layers) {
        l.current = {};
        l.next = {};
        l.transitionElapsed = 0;
        l.transitionDuration = 0;
    }
}

void Animator::Rebind()
{
    // Bind returns at once when the controller is already bound, so parameter values survive and
    // just the state machines start over.
    Bind();
    ResetLayers();
}

void Animator::OnEnable()
{
    // Being enabled restarts the state machines from their default states, or from a requested
    // one.
    Bind();
    ResetLayers();
    AnimationSystem::Get().Add(this);
}

void Animator::OnDisable()
{
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

// --- parameters ---

Animator::Param* Animator::FindParam(const std::string& name, AnimatorControllerParameterType type, const char* what)
{
    // Binding first lets setters work before the component has been enabled. A missing name or a
    // wrong type is logged and gives null, and the setters then change nothing.
    Bind();
    auto it = _params.find(name);
    if (it == _params.end()) {
        Log::Warning("Animator on '" + Name() + "': parameter '" + name + "' does not exist (" + what + ")");
        return nullptr;
    }
    if (it->second.type != type) {
        Log::Warning("Animator on '" + Name() + "': parameter '" + name + "' is not of the type " + what + " needs");
        return nullptr;
    }
    return &it->second;
}

// Lookup for the getters and the state machine: it neither binds nor logs nor checks the type.
// Until Bind has run there are no parameters, and the getters return false or 0.
const Animator::Param* Animator::FindParam(const std::string& name) const
{
    auto it = _params.find(name);
    return it == _params.end() ? nullptr : &it->second;
}

const std::string* Animator::NameOfHash(int id) const
{
    auto it = _hashes.find(id);
    return it == _hashes.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name)
{
    // The trigger stays set until a transition that tests it is taken or ResetTrigger is called.
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name)
{
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(const std::string& name, bool value)
{
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(const std::string& name) const
{
    auto* p = FindParam(name);
    return p && p->b;
}
void Animator::SetInteger(const std::string& name, int value)
{
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(const std::string& name) const
{
    auto* p = FindParam(name);
    return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& name, float value)
{
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(const std::string& name) const
{
    auto* p = FindParam(name);
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const { return FindParam(name) != nullptr; }

// Body of the overloads taking an `id`: finds the name behind the hash and forwards to the
// overload by name. The fallback is left empty for void functions. The hashes are filled in by
// Bind, so an id is known once that has run.
#define ANIMATOR_BY_HASH(call, fallback)                                                                         \
    const std::string* name = NameOfHash(id);                                                                    \
    if (!name) {                                                                                                 \
        Log::Warning("Animator on '" + Name() + "': no parameter with hash " + std::to_string(id));              \
        return fallback;                                                                                         \
    }                                                                                                            \
    return call;

void Animator::SetTrigger(int id) { ANIMATOR_BY_HASH(SetTrigger(*name), ) }
void Animator::ResetTrigger(int id) { ANIMATOR_BY_HASH(ResetTrigger(*name), ) }
void Animator::SetBool(int id, bool value) { ANIMATOR_BY_HASH(SetBool(*name, value), ) }
bool Animator::GetBool(int id) const { ANIMATOR_BY_HASH(GetBool(*name), false) }
void Animator::SetInteger(int id, int value) { ANIMATOR_BY_HASH(SetInteger(*name, value), ) }
int Animator::GetInteger(int id) const { ANIMATOR_BY_HASH(GetInteger(*name), 0) }
void Animator::SetFloat(int id, float value) { ANIMATOR_BY_HASH(SetFloat(*name, value), ) }
float Animator::GetFloat(int id) const { ANIMATOR_BY_HASH(GetFloat(*name), 0.0f) }
#undef ANIMATOR_BY_HASH

// --- layers and states ---

int Animator::LayerCount() const { return _controller ? int(_controller->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? _controller->layers[size_t(layer)].name : std::string();
}

// The first layer of that name wins; -1 means there is none.
int Animator::GetLayerIndex(const std::string& name) const
{
    for (int i = 0; i < LayerCount(); ++i)
        if (_controller->layers[size_t(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < int(_layers.size()) ? _layers[size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    // Requests for the base layer are ignored, which keeps its weight at the 1 that Bind gave it.
    if (layer > 0 && layer < int(_layers.size())) _layers[size_t(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// `layer` is both input and output: a negative value searches the layers in order, another one
// restricts the search, and on success it receives the layer found. Both outputs stay untouched on
// failure.
bool Animator::FindStateByName(const std::string& name, int& layer, int& state) const
{
    if (!_controller) return false;
    std::string stateName = name;
    int onlyLayer = layer;
    // A prefix counts when it names a layer, and it then overrides the layer passed in. "Base.Run"
    // looks for "Run" in the layer "Base"; if there is no such layer, the whole text is taken as a
    // state name, so names may contain dots.
    if (auto dot = name.find('.'); dot != std::string::npos) {
        int named = GetLayerIndex(name.substr(0, dot));
        if (named >= 0) {
            onlyLayer = named;
            stateName = name.substr(dot + 1);
        }
    }
    for (int l = 0; l < LayerCount(); ++l) {
        if (onlyLayer >= 0 && l != onlyLayer) continue;
        int s = _controller->layers[size_t(l)].FindState(stateName);
        if (s >= 0) {
            layer = l;
            state = s;
            return true;
        }
    }
    return false;
}

bool Animator::HasState(int layer, const std::string& state) const
{
    // The search writes to its arguments, so it gets copies. A negative layer asks about the whole
    // controller.
    int l = layer;
    int s = -1;
    return FindStateByName(state, l, s);
}

double Animator::StateLength(int layer, int state) const
{
    // Does no checks: a controller must be set and both indices must be valid.
    return _controller->layers[size_t(layer)].states[size_t(state)].Length();
}

double Animator::StateSpeed(int layer, int state) const
{
    const AnimatorState& s = _controller->layers[size_t(layer)].states[size_t(state)];
    // The state's speed, the animator's and an optional Float parameter multiply: 2 * 0.5 * 1.5 =
    // 1.5. A parameter that is missing or of another type is left out.
    double speed = double(s.speed) * _speed;
    if (!s.speedParameter.empty())
        if (auto* p = FindParam(s.speedParameter); p && p->type == AnimatorControllerParameterType::Float) speed *= p->f;
    return speed;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime)
{
    QueuePlay(state, layer, normalizedTime, true);
}

void Animator::PlayInFixedTime(const std::string& state, int layer, float fixedTime)
{
    QueuePlay(state, layer, fixedTime, false);
}

// Records the request for the layer's next step and changes no state now. A second request to the
// same layer before that step replaces the first.
void Animator::QueuePlay(const std::string& state, int layer, float time, bool normalized)
{
    Bind();
    int l = layer;
    int s = -1;
    if (!FindStateByName(state, l, s)) {
        Log::Warning("Animator on '" + Name() + "': state '" + state + "' could not be found");
        return;
    }
    LayerRun& run = _layers[size_t(l)];
    run.pendingState = s;
    // Negative infinity keeps the state's current time.
    run.pendingKeep = std::isinf(time) && time < 0;
    // Stored in seconds: a normalized time of 0.5 in a state of 2 seconds becomes 1.0.
    run.pendingTime = run.pendingKeep ? 0.0 : normalized ? double(time) * StateLength(l, s) : double(time);
    // A negative duration marks a direct jump, while 0 or more sends StepLayer down the transition
    // path.
    run.pendingDuration = -1;
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float normalizedOffset)
{
    Bind();
    int l = layer;
    int s = -1;
    if (!FindStateByName(state, l, s)) {
        Log::Warning("Animator on '" + Name() + "': state '" + state + "' could not be found");
        return;
    }
    LayerRun& run = _layers[size_t(l)];
    run.pendingState = s;
    run.pendingKeep = false;
    // The offset is a fraction of the destination's length, unlike the fade itself, which is given
    // in seconds.
    run.pendingTime = double(normalizedOffset) * StateLength(l, s);
    run.pendingDuration = std::max(0.0f, seconds);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedOffset)
{
    Bind();
    int l = layer;
    int s = -1;
    if (!FindStateByName(state, l, s)) {
        Log::Warning("Animator on '" + Name() + "': state '" + state + "' could not be found");
        return;
    }
    const Slot& current = _layers[size_t(l)].current;
    // The fade is relative to the state playing now: 0.25 of a state of 2 seconds is 0.5 seconds.
    // Before a state has been entered the base is 0.
    double base = current.state >= 0 ? StateLength(l, current.state) : 0.0;
    CrossFadeInFixedTime(state, float(normalizedDuration * base), l, normalizedOffset);
}

// Describes a slot for callers and behaviours; without a controller or a state the result keeps
// its defaults.
AnimatorStateInfo Animator::Info(int layer, const Slot& slot) const
{
    AnimatorStateInfo info;
    if (!_controller || slot.state < 0) return info;
    const auto& l = _controller->layers[size_t(layer)];
    const AnimatorState& s = l.states[size_t(slot.state)];
    info.valid = true;
    info.name = s.name;
    info.fullPath = l.name + "." + s.name;
    info.tag = s.tag;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullPath);
    info.tagHash = StringToHash(s.tag);
    info.length = s.Length();
    info.loop = s.Loops();
    info.speed = s.speed;
    // Divides the state's own speed out again, leaving the animator's speed times the parameter. A
    // state speed of 0 is replaced by 1 as the divisor, and the multiplier is then 0.
    info.speedMultiplier = float(StateSpeed(layer, slot.state) / (s.speed != 0 ? s.speed : 1.0f));
    // Whole loops are counted: 3 seconds into a state of 2 seconds gives 1.5. Without a length it
    // jumps from 0 to 1 as soon as time has passed.
    info.normalizedTime = info.length > 0 ? float(slot.time / info.length) : (slot.time > 0 ? 1.0f : 0.0f);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= int(_layers.size())) return {};
    const LayerRun& run = _layers[size_t(layer)];
    if (run.current.state < 0 && _controller) {
        // Before the first update the default state is the one that will play.
        Slot preview;
        preview.state = _controller->layers[size_t(layer)].DefaultStateIndex();
        return Info(layer, preview);
    }
    return Info(layer, run.current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= int(_layers.size())) return {};
    return Info(layer, _layers[size_t(layer)].next);
}

bool Animator::IsInTransition(int layer) const
{
    // A filled `next` slot is what marks a running transition throughout this class.
    return layer >= 0 && layer < int(_layers.size()) && _layers[size_t(layer)].next.state >= 0;
}

// --- stepping ---

void Animator::Enter(int layer, Slot& slot)
{
    // The flag holds the slot still for the rest of this step, so a new state shows its start time
    // before it moves. StepLayer clears it at the end. The slot must already hold a valid state.
    slot.enteredThisFrame = true;
    slot.before = slot.time;
    // A state entered at its start gets a cursor of -1, below an event at time 0. One entered
    // further in begins at its entry time.
    slot.eventCursor = slot.time > 0 ? slot.time : -1;
    AnimatorStateInfo info = Info(layer, slot);
    for (auto& b : _layers[size_t(layer)].behaviours[size_t(slot.state)])
        Guarded("OnStateEnter", [&] { b->OnStateEnter(*this, info, layer); });
}

void Animator::Exit(int layer, const Slot& slot)
{
    // An empty slot has no behaviours to tell, so StepLayer can call this without checking.
    if (slot.state < 0) return;
    AnimatorStateInfo info = Info(layer, slot);
    for (auto& b : _layers[size_t(layer)].behaviours[size_t(slot.state)])
        Guarded("OnStateExit", [&] { b->OnStateExit(*this, info, layer); });
}

void Animator::UpdateBehaviours(int layer, const Slot& slot)
{
    // In the step that enters a state its behaviours get OnStateEnter and no OnStateUpdate.
    if (slot.state < 0 || slot.enteredThisFrame) return;
    AnimatorStateInfo info = Info(layer, slot);
    for (auto& b : _layers[size_t(layer)].behaviours[size_t(slot.state)])
        Guarded("OnStateUpdate", [&] { b->OnStateUpdate(*this, info, layer); });
}

void Animator::Advance(int layer, Slot& slot, double dt, std::vector<PendingEvent>& events)
{
    // Recorded even when the slot does not move, because ExitTimeReached compares the time before
    // and after the step.
    slot.before = slot.time;
    if (slot.state < 0 || slot.enteredThisFrame) return;
    slot.time += dt * StateSpeed(layer, slot.state);
    const AnimatorState& s = _controller->layers[size_t(layer)].states[size_t(slot.state)];
    if (s.clip && !s.clip->Events().empty()) {
        // Events are collected here and sent by Step after the layers are done, so a receiver does
        // not run in the middle of a state change.
        s.clip->ForEachEvent(slot.eventCursor, slot.time, s.Loops(),
                             [&](const AnimationEvent& e) { events.push_back({s.clip, e}); });
    }
    // The cursor does not go back when a negative speed turns the time back.
    slot.eventCursor = std::max(slot.eventCursor, slot.time);
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const
{
    // The conditions must hold together; an empty list holds. A condition on an unknown parameter
    // fails, so its transition is not taken.
    for (const auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        // Comparisons are made as floats, with a bool or trigger counting as 1 or 0.
        float value = p->type == AnimatorControllerParameterType::Float ? p->f
                      : p->type == AnimatorControllerParameterType::Int ? float(p->i)
                                                                         : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = p->b; break;
        case AnimatorConditionMode::IfNot: ok = !p->b; break;
        case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
        case AnimatorConditionMode::Less: ok = value < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, int layer, const Slot& slot) const
{
    double length = StateLength(layer, slot.state);
    auto normalized = [&](double time) {
        // The tolerance lets a state that is a hair short of its end count as finished instead of
        // waiting another frame.
        if (length > 0) return (time + AnimatorEndTolerance(length)) / length;
        return time > 0 ? 1.0 : 0.0;
    };
    double now = normalized(slot.time);
    const AnimatorState& s = _controller->layers[size_t(layer)].states[size_t(slot.state)];
    if (s.Loops() && t.exitTime < 1) {
        // Once per loop, in the frame that passes the exit time.
        double before = normalized(slot.before);
        // A state that has just been entered has not moved, so it cannot have passed its exit
        // time.
        if (slot.enteredThisFrame) return false;
        // Shifting by the exit time makes the crossing a change of whole number. With 0.75, going
        // from 1.7 to 1.8 gives floor(0.95) = 0 and floor(1.05) = 1, so it fires; from 1.8 to 1.9
        // both are 1. If a condition fails in that frame, the chance returns a loop later.
        return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
    }
    // For one-shots, and for loops with an exit time of 1 or more, the test stays true once the
    // time is reached while the state plays forward.
    return now >= t.exitTime;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& t)
{
    // Clears the triggers that the taken transition tests. Layers step in order and share
    // parameters, so a later layer waiting for the same trigger does not see it in this step.
    for (const auto& c : t.conditions) {
        auto it = _params.find(c.parameter);
        if (it != _params.end() && it->second.type == AnimatorControllerParameterType::Trigger) it->second.b = false;
    }
}

void Animator::StartTransition(int layer, int destination, double duration, double startTime)
{
    LayerRun& run = _layers[size_t(layer)];
    run.next = {};
    run.next.state = destination;
    run.next.time = startTime;
    run.transitionElapsed = 0;
    run.transitionDuration = duration;
    // The destination is entered before the old state is exited, even when the change is
    // immediate.
    Enter(layer, run.next);
    if (duration <= 0) {
        Exit(layer, run.current);
        // With no duration the destination becomes current at once. The copy carries the entered
        // flag along, so it still does not move in this step.
        run.current = run.next;
        run.next = {};
    }
}

void Animator::StepLayer(int layer, double dt, std::vector<PendingEvent>& events)
{
    const AnimatorControllerLayer& data = _controller->layers[size_t(layer)];
    LayerRun& run = _layers[size_t(layer)];
    if (data.states.empty()) return;

    if (run.pendingState >= 0) {
        int dest = run.pendingState;
        // Taken off before the behaviours run, since an OnStateExit or OnStateEnter may call Play
        // again. That new request is then kept for the next step.
        run.pendingState = -1;
        // A cross-fade needs a state to fade from; without one it is handled as a direct jump
        // below.
        if (run.pendingDuration >= 0 && run.current.state >= 0) {
            if (run.next.state >= 0) { // a running transition ends where it is
                Exit(layer, run.current);
                run.current = run.next;
                run.next = {};
            }
            StartTransition(layer, dest, run.pendingDuration, run.pendingTime);
        } else {
            // A direct jump leaves both states of a running transition, and each gets its
            // OnStateExit.
            if (run.next.state >= 0) {
                Exit(layer, run.next);
                run.next = {};
            }
            // Keeping the time while that state is already current means no exit and no entry: it
            // plays on. If another state is current, the requested one is entered at time 0.
            if (!(run.pendingKeep && run.current.state == dest)) {
                Exit(layer, run.current);
                run.current = {};
                run.current.state = dest;
                run.current.time = run.pendingTime;
                Enter(layer, run.current);
            }
        }
    }
    // First step after a bind or reset: nothing has been entered yet, so the default state starts.
    if (run.current.state < 0) {
        run.current = {};
        run.current.state = data.DefaultStateIndex();
        Enter(layer, run.current);
    }

    // During a transition both states move on, each at its own speed. Their times must be updated
    // before the behaviours and exit times look at them.
    Advance(layer, run.current, dt, events);
    Advance(layer, run.next, dt, events);
    UpdateBehaviours(layer, run.current);
    UpdateBehaviours(layer, run.next);

    if (run.next.state >= 0) {
        // The step that enters the destination does not count towards the transition. At 0.1 per
        // step a duration of 0.25 is complete on the third counted step, at 0.3.
        if (!run.next.enteredThisFrame) run.transitionElapsed += dt;
        if (run.transitionElapsed >= run.transitionDuration - 1e-6) {
            Exit(layer, run.current);
            run.current = run.next;
            run.next = {};
        }
    } else {
        // Takes the first transition in the list that qualifies. This is tried when no transition
        // was running, so a trigger set during one waits until it is over.
        auto tryList = [&](const std::vector<AnimatorStateTransition>& list, bool anyState) {
            for (const auto& t : list) {
                if (t.conditions.empty() && !t.hasExitTime) continue; // never valid
                int dest = t.isExit ? data.DefaultStateIndex() : data.FindState(t.destination);
                // Skips a destination that the layer lacks. From the any-state list it also skips
                // the current state, which would otherwise restart while the condition holds.
                if (dest < 0 || (anyState && dest == run.current.state)) continue;
                if (t.hasExitTime && !ExitTimeReached(t, layer, run.current)) continue;
                if (!ConditionsHold(t)) continue;
                // Triggers are used up after the other checks have passed, so a transition that is
                // not taken leaves them set.
                ConsumeTriggers(t);
                double length = StateLength(layer, run.current.state);
                // A relative duration is a fraction of the state being left: 0.25 of 2 seconds is
                // 0.5 seconds. The offset below is a fraction of the destination's length.
                double duration = t.hasFixedDuration ? t.duration : t.duration * length;
                StartTransition(layer, dest, duration, double(t.offset) * StateLength(layer, dest));
                return true;
            }
            return false;
        };
        // Any-state transitions take precedence over those of the current state.
        if (!tryList(data.anyStateTransitions, true))
            tryList(data.states[size_t(run.current.state)].transitions, false);
    }
    // From the next step on, states entered during this one move normally.
    run.current.enteredThisFrame = false;
    run.next.enteredThisFrame = false;
}

void Animator::ApplyCurves()
{
    SceneObject* obj = GetSceneObject();
    if (!obj) return;
    for (size_t l = 0; l < _layers.size(); ++l) {
        const LayerRun& run = _layers[l];
        auto sample = [&](const Slot& slot, float weight) {
            // Empty slots and layers without weight write nothing to the object.
            if (slot.state < 0 || weight <= 0) return;
            const AnimatorState& s = _controller->layers[l].states[size_t(slot.state)];
            if (!s.clip || s.clip->Bindings().empty()) return;
            double length = s.clip->Length();
            // The slot's time runs on past the clip, so a loop is wrapped into it and a one-shot
            // is held at its last frame.
            double t = s.Loops() ? WrapClipTime(slot.time, length, WrapMode::Loop) : std::clamp(slot.time, 0.0, length);
            s.clip->SampleAnimation(*obj, float(t), weight);
        };
        sample(run.current, run.weight);
        if (run.next.state >= 0) {
            // The next state is sampled over the current one, which keeps the full layer weight.
            // With 0.1 of 0.4 seconds elapsed and a layer weight of 0.5, it gets 0.25 * 0.5 =
            // 0.125.
            float progress = run.transitionDuration > 0 ? float(run.transitionElapsed / run.transitionDuration) : 1.0f;
            sample(run.next, run.weight * std::clamp(progress, 0.0f, 1.0f));
        }
    }
}

void Animator::Step(float dt)
{
    // A behaviour that calls Step from inside a step is ignored; the layers are in use at that
    // point.
    if (_inStep) return;
    Bind();
    if (!_controller || _layers.empty()) return;
    _inStep = true;
    std::vector<PendingEvent> events;
    for (int l = 0; l < int(_layers.size()); ++l) StepLayer(l, double(dt), events);
    // Runs after the layers have settled, so the pose reflects this frame's transitions. Higher
    // layers are written after lower ones.
    ApplyCurves();
    _inStep = false;
    // The flag must already be down here, or the call would just put the controller aside again.
    if (_controllerPending) {
        _controllerPending = false;
        SetRuntimeAnimatorController(std::move(_pendingController));
    }
    // Clip events go last: they may change or destroy this animator.
    Ref<Animator> self(this);
    SceneObject* obj = GetSceneObject();
    for (auto& p : events) {
        // Checked before each event: if a receiver has destroyed this animator, the remaining
        // events are dropped.
        if (!self || !obj) return;
        p.clip->SendEvent(*obj, p.event);
    }
}

} // namespace engine
