#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class AsyncOperation;
class Component;
class SceneObject;
class Behaviour;
class Scene;
enum class LoadSceneMode;
namespace detail { struct RoutineRun; }

// Where the other engine concerns (input, physics, tweens, tasks, rendering...) hook into a frame.
enum class FramePhase {
    Input,        // poll input
    EventSystem,  // turn input into interface events
    FixedUpdate,  // once per fixed step, after the behaviours' FixedUpdate (physics)
    Update,       // after the behaviours' Update
    Async,        // task continuations: timers, next-frame waits
    Tweens,       // after routines and delayed calls
    LateUpdate,   // after the behaviours' LateUpdate
    Render,
    EndOfFrame,   // after end-of-frame routines, before destruction
};

// The frame loop. Step(dt) runs one frame, in this order:
//   time, Input, EventSystem, fixed steps (FixedUpdate, physics, fixed-step routines),
//   Start of new behaviours, Update, Update hooks, work posted from other threads, Async,
//   routines and delayed calls, Tweens, LateUpdate, LateUpdate hooks, Render,
//   end-of-frame routines, EndOfFrame hooks, destruction, scene loads.
// One engine exists at a time; static engine calls (Time, SceneManager, SceneObject::Find...) act on it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // From the start of an engine's end until the last of its members is gone. A task's wait
    // that ends then destroys the task's frame instead of resuming it (WaitingFrame.h): what
    // follows the wait would run into the scenes and services the end takes down.
    static bool Ending();

    void Step(float dt);
    // Steps `frames` frames of `dt` seconds each.
    void Run(int frames, float dt);
    // Steps until `done` holds or `maxFrames` ran; true when `done` held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, float dt);
    bool InFrame() const { return _inFrame; }

    Registry& GetRegistry() { return _registry; }

    int AddPhaseCallback(FramePhase phase, std::function<void()> callback);
    void RemovePhaseCallback(int id);

    // Queues work for the frame thread; safe from any thread. Runs in the next frame's
    // posted-work step.
    void Post(std::function<void()> work);

    // An engine-wide service created on first use (constructed from Engine& when it can be)
    // and destroyed with the engine, in reverse order of creation.
    template <class T>
    T& Service()
    {
        if (auto* found = FindService<T>()) return *found;
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>) made = std::make_shared<T>(*this);
        else made = std::make_shared<T>();
        T& ref = *made;
        _services.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }
    template <class T>
    T* FindService()
    {
        // Some are looked up many times a frame (the screen's size, for each rect put on it), and
        // a type's name is compared with each one's on the way: each thread remembers where the
        // type's service stood, checked before it is taken (another engine, or services gone at
        // the end, may have moved it).
        static thread_local std::size_t at = 0;
        const std::type_index type(typeid(T));
        if (at < _services.size() && _services[at].first == type) return static_cast<T*>(_services[at].second.get());
        for (std::size_t i = 0; i < _services.size(); ++i)
            if (_services[i].first == type) {
                at = i;
                return static_cast<T*>(_services[i].second.get());
            }
        return nullptr;
    }

    // While a batch is open, Awake and OnEnable of new components wait until it closes, so a
    // whole tree of objects exists (and has its fields set) before any of them wakes.
    void BeginActivationBatch();
    void EndActivationBatch();

private:
    friend class Object;
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend struct detail::RoutineRun;
    struct Invocation {
        Ref<Behaviour> target;
        std::string method;
        double due;
        float repeat; // < 0: once
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    struct PhaseCallback {
        int id;
        FramePhase phase;
        std::function<void()> callback;
    };
    struct PendingSceneOp {
        bool unload = false;
        std::string name;
        Registry::SceneBuilder builder;
        int buildIndex = -1;
        LoadSceneMode mode{};
        Scene* target = nullptr; // unload
        std::shared_ptr<AsyncOperation> operation;
        int queuedFrame = 0;
    };

    // Objects and the life cycle.
    Scene& CreationScene();
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    void ComponentAdded(Component* component);
    void ActivateComponent(Behaviour* behaviour);
    void ActivationChanged(SceneObject* root, bool nowActive);
    void EnabledChanged(Behaviour* behaviour);
    void DestroyNow(Object* object);
    void DestroySceneObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void RequestDestroy(Object* object, float delay);
    void ProcessDestroyQueue();

    // Routines and delayed calls.
    void AddRoutine(std::shared_ptr<detail::RoutineRun> run);
    void Advance(detail::RoutineRun& run);
    void StepRoutines(int kind);
    void StopRoutinesOf(Behaviour* behaviour);
    void StopRoutine(detail::RoutineRun* run);
    void AddInvocation(Invocation invocation);
    void CancelInvocations(Behaviour* target, const std::string* method);
    bool HasInvocation(const Behaviour* target, const std::string* method) const;
    void StepInvocations();

    // Scenes.
    std::shared_ptr<AsyncOperation> QueueSceneLoad(const std::string& name, Registry::SceneBuilder builder,
                                                   int buildIndex, LoadSceneMode mode, bool async);
    std::shared_ptr<AsyncOperation> QueueSceneUnload(Scene* scene);
    void ProcessSceneOps();
    void PerformLoad(PendingSceneOp& op);
    void UnloadNow(Scene* scene);
    Scene* DontDestroyScene();

    void RunPhase(FramePhase phase);
    void RunPosted();
    void CompactBehaviours();
    // Runs one life-cycle call; an escaping exception is written to the log and stops only it.
    template <class F>
    void Guard(Behaviour* behaviour, const char* what, F&& call)
    {
        try {
            call();
        } catch (...) {
            ReportException(behaviour, what, std::current_exception());
        }
    }
    static void ReportException(Behaviour* behaviour, const char* what, std::exception_ptr error);

    // First of the members, so the last to go: the end lasts until they all have.
    struct EndMark {
        EndMark() = default;
        EndMark(const EndMark&) = delete;
        EndMark& operator=(const EndMark&) = delete;
        ~EndMark();
        bool ending = false; // this engine's end began
    } _endMark;
    Registry _registry;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
    std::vector<PhaseCallback> _phaseCallbacks;
    int _nextCallbackId = 1;

    std::vector<std::unique_ptr<Scene>> _scenes; // loaded scenes, in load order
    std::unique_ptr<Scene> _dontDestroy;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    int _nextSceneHandle = 1;
    std::vector<std::unique_ptr<PendingSceneOp>> _sceneOps;
    int _sceneListenerId = 1;
    std::map<int, std::function<void(Scene*, LoadSceneMode)>> _sceneLoaded;
    std::map<int, std::function<void(Scene*)>> _sceneUnloaded;
    std::map<int, std::function<void(Scene*)>> _sceneUnloading;
    std::map<int, std::function<void(Scene*, Scene*)>> _activeSceneChanged;

    std::vector<Behaviour*> _behaviours;
    bool _behavioursDirty = false;
    // Those not started yet, and those with an Update, a LateUpdate or a FixedUpdate of their
    // own (all of them until the frame loop reaches the engine's empty one), each in the order
    // of _behaviours: a frame's calls go through these, not every behaviour there is.
    std::vector<Behaviour*> _unstarted;
    std::vector<Behaviour*> _phased[3];
    bool _phasedDirty = false;
    static void Renumber(std::vector<Behaviour*>& list, int which);
    template <class Call>
    void RunPhaseCalls(int list, unsigned char without, const char* what, Call&& call);
    int _activationDepth = 0;
    std::vector<Ref<Component>> _pendingActivation;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;

    std::vector<std::shared_ptr<detail::RoutineRun>> _routines;
    std::vector<Invocation> _invocations;

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    // The frame thread and the work it runs in its next posted-work step (Engine.cpp).
    struct ReadyWork;
    std::unique_ptr<ReadyWork> _ready;

    bool _inFrame = false;
    float _fixedAccumulator = 0;
    bool _shuttingDown = false;
    int _appListeners[2] = {0, 0};
};

} // namespace engine
