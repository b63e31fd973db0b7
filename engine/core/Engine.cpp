#include "engine/core/Engine.h"

#include "engine/core/BackgroundWrites.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/FrameEnds.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StopSignals.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WaitingFrame.h"

#include <csignal>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {

// Each list knows where it holds a behaviour: a scene of many behaviours goes down without a
// search per behaviour and list.
namespace {
constexpr int kAllSlot = 0, kUnstartedSlot = 1, kFirstPhaseSlot = 2;

// As a stop that passed its bound ends (StopSignals): the writer may be stuck, so nothing
// after this waits for it.
[[noreturn]] void EndWithWritesOverdue(int boundSeconds)
{
    Log::Error("The app did not end within " + std::to_string(boundSeconds) +
               " s of its exit: it ends now, without the saves it had not yet written");
    std::fflush(nullptr);
    std::_Exit(1);
}

// Grows with every change of the behaviour lists and of what else decides who a frame calls
// besides the structure version: a behaviour started or awoken.
std::uint64_t g_callEdits = 1;

void Place(std::vector<Behaviour*>& list, Behaviour* behaviour, size_t& slot)
{
    slot = list.size();
    list.push_back(behaviour);
    ++g_callEdits;
}

bool Forget(std::vector<Behaviour*>& list, Behaviour* behaviour, size_t slot)
{
    if (slot >= list.size() || list[slot] != behaviour) return false;
    list[slot] = nullptr;
    ++g_callEdits;
    return true;
}

// The places in one of the engine's lists that a frame's pass called, as they were when the
// pass last read the whole list through. A menu keeps thousands of behaviours that never run
// (rows' hidden parts, pooled cells, blueprints); while nothing that decides who is called has
// changed (active flags, enabled switches, components and destruction move the structure
// version, the rest g_callEdits), a pass goes through these alone.
struct CalledPlaces {
    std::uint64_t structure = 0, edits = 0;
    size_t count = 0;
    bool known = false;
    std::vector<std::uint32_t> at;
};
// Per list: Update, LateUpdate, FixedUpdate, Start. For the engine that exists (one at a time).
struct KeptCalls {
    const Engine* engine = nullptr;
    CalledPlaces lists[4];
};
KeptCalls g_keptCalls;
CalledPlaces& KeptCallsOf(const Engine* engine, int list)
{
    if (g_keptCalls.engine != engine) g_keptCalls = KeptCalls{engine, {}};
    return g_keptCalls.lists[list];
}

// Calls call(i) for the places i of `list` where callable(list[i]) holds, in order, as a read of
// the whole list would; through the kept places while they still stand. A call that changes
// what decides (it activates, starts or adds a behaviour) has the rest of the list read through.
// With `growing`, entries added by the calls are reached too.
template <class Callable, class Call>
void CallThrough(const std::vector<Behaviour*>& list, CalledPlaces& kept, bool growing, Callable&& callable, Call&& call)
{
    const std::uint64_t structure = SceneObject::StructureVersion(), edits = g_callEdits;
    const size_t count = list.size();
    auto unchanged = [&] { return SceneObject::StructureVersion() == structure && g_callEdits == edits; };
    auto end = [&] { return growing ? list.size() : count; };
    if (kept.known && kept.structure == structure && kept.edits == edits && kept.count == count) {
        for (const std::uint32_t i : kept.at) {
            if (!callable(list[i])) continue;
            call(size_t(i));
            if (unchanged()) continue;
            kept.known = false;
            for (size_t j = size_t(i) + 1; j < end(); ++j)
                if (callable(list[j])) call(j);
            return;
        }
        return;
    }
    kept.at.clear();
    bool clean = true;
    for (size_t i = 0; i < end(); ++i) {
        if (!callable(list[i])) continue;
        if (clean) kept.at.push_back(std::uint32_t(i));
        call(i);
        if (clean && !unchanged()) clean = false;
    }
    kept.structure = structure;
    kept.edits = edits;
    kept.count = count;
    kept.known = clean && list.size() == count;
}
} // namespace

// Posted work the frame thread runs in its next posted-work step: what other threads posted
// before the frame began, and what the frame thread itself posts during a frame. Work another
// thread posts while a frame runs waits for the next frame, so where a worker's result lands
// depends on the frame that handed the work off, not on how fast the worker was. The frame
// thread is the one that made the engine.
struct Engine::ReadyWork {
    std::thread::id frameThread = std::this_thread::get_id();
    std::vector<std::function<void()>> work;
};

namespace {
Engine* g_current = nullptr;
bool g_ending = false;

std::string TypeNameOf(const Behaviour* b)
{
    int status = 0;
    const char* mangled = typeid(*b).name();
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && readable) ? readable : mangled;
    std::free(readable);
    return out;
}
} // namespace

Engine::Engine() : _ready(std::make_unique<ReadyWork>())
{
    if (g_current) throw std::logic_error("only one engine::Engine may exist at a time");
    g_current = this;
    // A write past the file-size limit (ulimit -f) fails with EFBIG, as one to a full disk fails,
    // and its writer keeps the old file and says so; by default the signal would end the app.
    std::signal(SIGXFSZ, SIG_IGN);
    Time::Reset();
    Application::Reset();
    auto first = std::make_unique<Scene>("Untitled", -1, _nextSceneHandle++);
    first->_loaded = true;
    _activeScene = first.get();
    _scenes.push_back(std::move(first));
    // Behaviours hear of the host pausing or taking focus away, like the engine on a phone.
    _appListeners[0] = Application::AddPauseListener([this](bool paused) {
        for (auto* b : std::vector<Behaviour*>(_behaviours))
            if (b && b->_awoken && !b->IsDestroying()) Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    });
    _appListeners[1] = Application::AddFocusListener([this](bool focused) {
        for (auto* b : std::vector<Behaviour*>(_behaviours))
            if (b && b->_awoken && !b->IsDestroying()) Guard(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    });
}

Engine::EndMark::~EndMark()
{
    if (ending) g_ending = false;
}

bool Engine::Ending() { return g_ending; }

Engine::~Engine()
{
    g_keptCalls = KeptCalls{}; // an engine made where this one was starts afresh
    _shuttingDown = true;
    g_ending = _endMark.ending = true;
    Application::RemoveListener(_appListeners[0]);
    Application::RemoveListener(_appListeners[1]);
    // Behaviours see their application quit, then every scene goes down with the usual calls.
    for (auto* b : std::vector<Behaviour*>(_behaviours))
        if (b && b->_awoken) Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    // The tasks still waiting end at their waits, none going on past it, while what their frames
    // hold (scene objects, services) is still there for those frames to let go of.
    detail::WaitingFrame::EndAll();
    while (!_scenes.empty()) UnloadNow(_scenes.back().get());
    if (_dontDestroy) UnloadNow(_dontDestroy.get());
    _routines.clear();
    _invocations.clear();
    // Work posted by other threads still completes (it may finish tasks, whose waiting frames
    // end without going on: Ending); services go in reverse order of creation, and whatever
    // they post on the way out runs too.
    RunPosted();
    while (!_services.empty()) {
        // Off the list before it goes: what its going resumes may look services up or make one.
        auto last = std::move(_services.back().second);
        _services.pop_back();
        last.reset();
        RunPosted();
    }
    _phaseCallbacks.clear();
    detail::WaitingFrame::EndAll(); // any the services' going left waiting
    // The app's files written in the background are on the disk when it is gone. After a stop
    // signal the signal's bound holds; without one, a disk that does not answer (or a write that
    // never ends) holds the end as long and no longer.
    if (StopSignals::Received() != 0) BackgroundWrites::WaitAll();
    else if (const int bound = StopSignals::BoundSeconds(); !BackgroundWrites::WaitAllFor(std::chrono::seconds(bound)))
        EndWithWritesOverdue(bound);
    _ready->work.clear();
    g_current = nullptr;
}

Engine& Engine::Current()
{
    if (!g_current) throw std::logic_error("no engine::Engine exists");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::ReportException(Behaviour* behaviour, const char* what, std::exception_ptr error)
{
    std::string line;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        line = "Exception in " + TypeNameOf(behaviour) + "." + what + ": " + e.what();
    } catch (...) {
        line = "Exception in " + TypeNameOf(behaviour) + "." + what;
    }
    Log::Error(line);
    // A game whose component failed on its content cannot be trusted to reach its end.
    const SceneObject* owner = behaviour ? behaviour->GetSceneObject() : nullptr;
    ContentFaults::Notify(owner ? owner->GetScene() : nullptr, line);
}

// ---------------------------------------------------------------- frame

void Engine::Run(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames, float dt)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(dt);
    }
    return done();
}

void Engine::Step(float dt)
{
    if (_inFrame) throw std::logic_error("Engine::Step called inside a frame");
    _inFrame = true;
    {
        std::lock_guard lock(_postMutex);
        for (auto& work : _posted) _ready->work.push_back(std::move(work));
        _posted.clear();
    }
    Time::BeginFrame(dt);

    // The host's stop signal quits as the window's close does, in the input of a frame.
    if (StopSignals::TakeStop()) Application::Quit();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::EventSystem);

    _fixedAccumulator += Time::DeltaTime();
    const float fixed = Time::FixedDeltaTime();
    while (fixed > 0 && _fixedAccumulator >= fixed - 1e-6f) {
        _fixedAccumulator -= fixed;
        Time::BeginFixedStep();
        RunPhaseCalls(2, Behaviour::kWithoutFixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
        RunPhase(FramePhase::FixedUpdate);
        StepRoutines(int(detail::RoutineWaitKind::FixedUpdate));
        Time::EndFixedStep();
    }

    // Start runs once, before the first Update; behaviours made by a Start start too.
    bool startedAny = false;
    CallThrough(
        _unstarted, KeptCallsOf(this, 3), true,
        [](Behaviour* b) { return b && !b->_started && b->_awoken && b->IsActiveAndEnabled() && !b->IsDestroying(); },
        [&](size_t i) {
            Behaviour* b = _unstarted[i];
            b->_started = true;
            ++g_callEdits;
            startedAny = true;
            Guard(b, "Start", [&] { b->Start(); });
        });
    if (startedAny) {
        std::erase_if(_unstarted, [](Behaviour* b) { return !b || b->_started; });
        Renumber(_unstarted, kUnstartedSlot);
    }
    RunPhaseCalls(0, Behaviour::kWithoutUpdate, "Update", [](Behaviour* b) { b->Update(); });
    RunPhase(FramePhase::Update);
    RunPosted();
    RunPhase(FramePhase::Async);
    StepRoutines(-1);
    StepInvocations();
    RunPhase(FramePhase::Tweens);
    RunPhaseCalls(1, Behaviour::kWithoutLateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    StepRoutines(int(detail::RoutineWaitKind::EndOfFrame));
    RunPhase(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
    ProcessSceneOps();
    CompactBehaviours();
    if (auto* ends = FindService<FrameEnds>()) ends->last = FrameEnds::Clock::now();
    _inFrame = false;
}

int Engine::AddPhaseCallback(FramePhase phase, std::function<void()> callback)
{
    int id = _nextCallbackId++;
    _phaseCallbacks.push_back({id, phase, std::move(callback)});
    return id;
}

void Engine::RemovePhaseCallback(int id)
{
    for (auto& c : _phaseCallbacks)
        if (c.id == id) c.callback = nullptr;
}

void Engine::RunPhase(FramePhase phase)
{
    size_t count = _phaseCallbacks.size();
    for (size_t i = 0; i < count; ++i) {
        if (_phaseCallbacks[i].phase != phase || !_phaseCallbacks[i].callback) continue;
        auto callback = _phaseCallbacks[i].callback; // may remove itself
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in frame hook: ") + e.what());
        }
    }
    std::erase_if(_phaseCallbacks, [](const PhaseCallback& c) { return !c.callback; });
}

void Engine::Post(std::function<void()> work)
{
    if (_inFrame && std::this_thread::get_id() == _ready->frameThread) {
        _ready->work.push_back(std::move(work));
        return;
    }
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(work));
}

void Engine::RunPosted()
{
    std::vector<std::function<void()>> work;
    work.swap(_ready->work);
    // Outside a frame (the engine going down) everything posted runs.
    if (!_inFrame) {
        std::lock_guard lock(_postMutex);
        for (auto& w : _posted) work.push_back(std::move(w));
        _posted.clear();
    }
    for (auto& w : work) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in posted work: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- life cycle

Scene& Engine::CreationScene()
{
    if (_buildingScene) return *_buildingScene;
    if (_activeScene) return *_activeScene;
    return *_scenes.front();
}


void Engine::Renumber(std::vector<Behaviour*>& list, int which)
{
    for (size_t i = 0; i < list.size(); ++i) list[i]->_engineSlots[which] = i;
    ++g_callEdits;
}

void Engine::RegisterBehaviour(Behaviour* behaviour)
{
    Place(_behaviours, behaviour, behaviour->_engineSlots[kAllSlot]);
    Place(_unstarted, behaviour, behaviour->_engineSlots[kUnstartedSlot]);
    for (int i = 0; i < 3; ++i) Place(_phased[i], behaviour, behaviour->_engineSlots[kFirstPhaseSlot + i]);
}

void Engine::UnregisterBehaviour(Behaviour* behaviour)
{
    if (Forget(_behaviours, behaviour, behaviour->_engineSlots[kAllSlot])) _behavioursDirty = true;
    if (Forget(_unstarted, behaviour, behaviour->_engineSlots[kUnstartedSlot])) _behavioursDirty = true;
    for (int i = 0; i < 3; ++i)
        if (Forget(_phased[i], behaviour, behaviour->_engineSlots[kFirstPhaseSlot + i])) _phasedDirty = true;
}

template <class Call>
void Engine::RunPhaseCalls(int list, unsigned char without, const char* what, Call&& call)
{
    std::vector<Behaviour*>& behaviours = _phased[list];
    CallThrough(
        behaviours, KeptCallsOf(this, list), false,
        [](Behaviour* b) { return b && b->_started && b->IsActiveAndEnabled() && !b->IsDestroying(); },
        [&](size_t i) {
            Behaviour* b = behaviours[i];
            Guard(b, what, [&] { call(b); });
            // Read through the list: a behaviour destroyed by its own call is null there.
            if (behaviours[i] && (behaviours[i]->_withoutPhase & without)) _phasedDirty = true;
        });
}

void Engine::CompactBehaviours()
{
    if (_phasedDirty) {
        _phasedDirty = false;
        const unsigned char without[3] = {Behaviour::kWithoutUpdate, Behaviour::kWithoutLateUpdate,
                                          Behaviour::kWithoutFixedUpdate};
        for (int i = 0; i < 3; ++i) {
            std::erase_if(_phased[i], [&](Behaviour* b) { return !b || (b->_withoutPhase & without[i]); });
            Renumber(_phased[i], kFirstPhaseSlot + i);
        }
    }
    if (!_behavioursDirty) return;
    std::erase(_behaviours, nullptr);
    Renumber(_behaviours, kAllSlot);
    std::erase(_unstarted, nullptr);
    Renumber(_unstarted, kUnstartedSlot);
    _behavioursDirty = false;
}

void Engine::BeginActivationBatch() { ++_activationDepth; }

void Engine::EndActivationBatch()
{
    if (_activationDepth == 0 || --_activationDepth > 0) return;
    auto pending = std::move(_pendingActivation);
    _pendingActivation.clear();
    for (auto& ref : pending) {
        auto* b = dynamic_cast<Behaviour*>(ref.Get());
        if (b && !b->IsDestroying() && b->GetSceneObject()->ActiveInHierarchy()) ActivateComponent(b);
    }
}

void Engine::ComponentAdded(Component* component)
{
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    if (_activationDepth > 0) {
        _pendingActivation.push_back(Ref<Component>(component));
        return;
    }
    if (b->GetSceneObject()->ActiveInHierarchy()) ActivateComponent(b);
}

void Engine::ActivateComponent(Behaviour* b)
{
    Ref<Behaviour> alive(b);
    if (!b->_awoken) {
        b->_awoken = true;
        ++g_callEdits;
        Guard(b, "Awake", [&] { b->Awake(); });
    }
    if (alive && b->_enabled && !b->_enabledCalled && b->GetSceneObject()->ActiveInHierarchy() && !b->IsDestroying()) {
        b->_enabledCalled = true;
        Guard(b, "OnEnable", [&] { b->OnEnable(); });
    }
}

void Engine::ActivationChanged(SceneObject* root, bool nowActive)
{
    std::vector<SceneObject*> tree;
    root->CollectHierarchy(tree, true);
    std::vector<Ref<Behaviour>> behaviours;
    for (auto* obj : tree)
        for (auto* b : obj->GetComponents<Behaviour>()) behaviours.emplace_back(b);
    if (_activationDepth > 0 && nowActive) {
        for (auto& b : behaviours) _pendingActivation.push_back(Ref<Component>(b.Get()));
        return;
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroying()) continue;
        if (nowActive) {
            if (b->GetSceneObject()->ActiveInHierarchy()) ActivateComponent(b);
        } else if (!b->GetSceneObject()->ActiveInHierarchy()) {
            StopRoutinesOf(b);
            if (b->_enabledCalled) {
                b->_enabledCalled = false;
                Guard(b, "OnDisable", [&] { b->OnDisable(); });
            }
        }
    }
}

void Engine::EnabledChanged(Behaviour* b)
{
    if (b->IsDestroying() || !b->GetSceneObject()->ActiveInHierarchy()) return;
    if (b->_enabled) {
        if (_activationDepth > 0) {
            _pendingActivation.push_back(Ref<Component>(b));
            return;
        }
        ActivateComponent(b);
    } else if (b->_enabledCalled) {
        b->_enabledCalled = false;
        Guard(b, "OnDisable", [&] { b->OnDisable(); });
    }
}

void Engine::RequestDestroy(Object* object, float delay)
{
    if (delay > 0) {
        _delayedDestroys.push_back({Ref<Object>(object), Time::TimeSinceStart() + delay});
        return;
    }
    if (object->_destroying) return;
    object->_destroying = true;
    _destroyQueue.push_back(Ref<Object>(object));
}

void Engine::ProcessDestroyQueue()
{
    double now = Time::TimeSinceStart();
    for (auto it = _delayedDestroys.begin(); it != _delayedDestroys.end();) {
        if (!it->target) {
            it = _delayedDestroys.erase(it);
        } else if (it->due <= now + 1e-9) {
            Object* o = it->target.Get();
            it = _delayedDestroys.erase(it);
            if (!o->_destroying) {
                o->_destroying = true;
                _destroyQueue.push_back(Ref<Object>(o));
            }
        } else {
            ++it;
        }
    }
    // Destroy calls made by OnDestroy land in the same pass.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : queue)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* object)
{
    if (auto* obj = dynamic_cast<SceneObject*>(object)) DestroySceneObjectNow(obj);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
}

void Engine::DestroySceneObjectNow(SceneObject* object)
{
    object->_destroying = true;
    SceneObject::StructureChanged();
    std::vector<SceneObject*> tree;
    object->CollectHierarchy(tree, true);
    std::vector<Ref<SceneObject>> refs(tree.begin(), tree.end());
    std::vector<Ref<Behaviour>> behaviours;
    for (auto* obj : tree) {
        obj->_destroying = true;
        for (auto* b : obj->GetComponents<Behaviour>()) behaviours.emplace_back(b);
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        b->_destroying = true;
        StopRoutinesOf(b);
        CancelInvocations(b, nullptr);
        if (b->_enabledCalled) {
            b->_enabledCalled = false;
            Guard(b, "OnDisable", [&] { b->OnDisable(); });
        }
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (b && b->_awoken) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    for (auto& ref : refs) {
        SceneObject* obj = ref.Get();
        if (!obj) continue;
        for (auto& c : obj->_components) c->RaiseDestroyed();
        obj->RaiseDestroyed();
    }
    // Free children before parents.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        SceneObject* obj = it->Get();
        if (!obj) continue;
        for (auto& c : obj->_components) c->_anchor->alive = false;
        obj->_anchor->alive = false;
        if (obj->GetTransform()->Parent() && !obj->GetTransform()->Parent()->IsAlive()) {
            // parent goes next; nothing to detach from
        }
        auto owned = obj->_scene->Take(obj);
        owned.reset();
    }
}

void Engine::DestroyComponentNow(Component* component)
{
    if (dynamic_cast<Transform*>(component) && component->GetSceneObject()->GetTransform() == component) {
        Log::Error("Can't destroy Transform component of '" + component->Name() + "'. Destroy the SceneObject instead.");
        component->_destroying = false;
        return;
    }
    component->_destroying = true;
    SceneObject::StructureChanged();
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        Ref<Behaviour> ref(b);
        StopRoutinesOf(b);
        CancelInvocations(b, nullptr);
        if (b->_enabledCalled) {
            b->_enabledCalled = false;
            Guard(b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (ref && b->_awoken) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
        if (!ref) return;
    }
    component->RaiseDestroyed();
    SceneObject* obj = component->GetSceneObject();
    auto& list = obj->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            auto owned = std::move(*it);
            list.erase(it);
            SceneObject::StructureChanged();
            owned->_anchor->alive = false;
            return;
        }
    }
}

} // namespace engine
