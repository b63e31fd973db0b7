#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"
#include "GameContents/kits/toolkit/hints/HintTarget.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace GameContents::Toolkit {

class ToolkitBehaviour;
class RoutineHolder;

using Callback = std::function<void()>;

// The hooks of the runner and of game-play steps (module code listens).
struct RunnerHooks {
    engine::Event<> FinalAction;          // after the last step, before the hub's finish
    engine::Event<> ActionOnEndGameLevel; // a game-play step ended its level
};

// The voice queue's hooks: game code invokes them, the enabled voice queue listens.
struct VoiceHooks {
    engine::Event<> ActionClearQueue;
    engine::Event<engine::AudioClipPtr, bool, Callback> ActionPlayMessage;
    engine::Event<bool, Callback> ActionPlayCompliment;
    engine::Event<engine::AudioClipPtr, bool, Callback> ActionPlaySpecialCompliment;
    engine::Event<engine::AudioClipPtr> ActionSilentSetMessage;
    // Shows (true) or hides the queue's blocker, for modules whose queue listens to it.
    engine::Event<bool> ActionBlock;
    // The help message the repeat button replays. Held weakly: once its bundle is released
    // there is nothing to replay.
    std::weak_ptr<engine::AudioClip> lastClip;
};

// The drag pieces' notifications, raised by handler implementations with the piece.
struct DragHooks {
    engine::Event<engine::Transform*> ActionGetOnStartDrag;
    engine::Event<engine::Transform*> ActionGetOnEndDrag;
    engine::Event<engine::Transform*> ActionGetOnLateEndDrag;
    // A piece that lands under another holder than the one it was lifted from (the piece, its new holder).
    engine::Event<engine::Transform*, engine::Transform*> ActionGetOnLateEndDragWithAnotherParent;
};

// The module's tap lock (only one tap is handled at a time) and the tap events.
struct TapHooks {
    bool blocked = false;
    engine::Event<> standardRight, standardWrong; // StandartTapHandler
    engine::Event<> multipleRight, multipleWrong; // MultipleTapHandler
    engine::Event<> ActionLoadCloud;              // a tap step brings in an item
};

// The pair games' drop events and stage hooks.
struct PairHooks {
    engine::Event<> EventOnBadInteraction, EventOnInteraction;
    engine::Event<> ActionOnBadInteraction, ActionOnInteraction;
    engine::Event<> OnTakeNewPair; // before each following pair is taken
    // A module's routine for the same moment, run on the pair driver (so it goes on whatever
    // raised the stage end).
    std::function<engine::Routine()> OnTakeNewPairRoutine;
    engine::Event<> ForceNextPair; // raising it ends the current pair on every listening controller
    // Raised by a pair driver's ClearZOrder with the driver's clearing animation; drag layers
    // listen while enabled (modules whose profile clears the drag layer).
    engine::Event<std::function<void(const std::vector<engine::Transform*>&)>> ActionClearZOrder;
};

// Everything of the kit that belongs to one module rather than to one scene: made when the
// module registers, kept for the run (across scenes and games), never shared with another
// module. Every kit component of the module is bound to it.
class ModuleContext : public std::enable_shared_from_this<ModuleContext> {
public:
    static std::shared_ptr<ModuleContext> Create(ToolkitProfile profile = {});
    ~ModuleContext();

    const ToolkitProfile& Profile() const { return _profile; }
    SoundBackend& Sound() const { return *_profile.sound; }

    RunnerHooks runner;
    VoiceHooks voice;
    HintTarget hints;
    DragHooks drag;
    TapHooks tap;
    PairHooks pairs;
    // The clip the kit's 2D sound helper played last (weakly held, as the voice's).
    std::weak_ptr<engine::AudioClip> lastPlayedClip;

    // Adds a kit component bound to this module.
    template <class T>
    T* Add(engine::SceneObject* obj);
    // Binds every kit component in the subtree of `root` to this module (copies made from a
    // module's templates belong to that module, whatever name their type was copied under).
    void Adopt(engine::SceneObject* root);
    // Copies `original` under `parent` (keeping its local placement) and adopts the copy.
    engine::SceneObject* InstantiateOwned(engine::SceneObject* original, engine::Transform* parent);

    // What a game family built on the kit keeps per module (its class-wide events, its
    // settings): one T per module, made on first use.
    template <class T>
    T& Family();

    // Starts `routine` on the module's shared holder, which lives in the current scene, so
    // the routine outlives the object that started it but not the scene.
    engine::RoutineHandle Begin(engine::Routine routine);
    void ForgetRoutineHolder();

    // While alive, kit components constructed on this thread bind to `context` (so that their
    // Awake and OnEnable, which may run inside AddComponent, already see it).
    class ConstructionScope {
    public:
        explicit ConstructionScope(std::shared_ptr<ModuleContext> context);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        static std::shared_ptr<ModuleContext> Current();

    private:
        std::shared_ptr<ModuleContext> _previous;
    };

private:
    explicit ModuleContext(ToolkitProfile profile);
    void Bind(ToolkitBehaviour& component);
    ToolkitProfile _profile;
    engine::Ref<RoutineHolder> _holder;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _families;
};

} // namespace GameContents::Toolkit

#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

template <class T>
T* ModuleContext::Add(engine::SceneObject* obj)
{
    static_assert(std::is_base_of_v<ToolkitBehaviour, T>);
    ConstructionScope scope(shared_from_this());
    return obj->AddComponent<T>();
}

template <class T>
T& ModuleContext::Family()
{
    auto& slot = _families[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

} // namespace GameContents::Toolkit
