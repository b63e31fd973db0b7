#pragma once
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs a controller's state machine on its scene object, once per frame after Update (the
// animation system steps it while it is enabled). In each frame and layer: a pending Play is
// applied, time advances (a state does not advance in the frame it was entered), clip events
// fire, state behaviours get Update, then transitions are tested in order (any-state ones
// first). A transition calls Enter on the new state when it begins and Exit on the old one when
// it ends (both in one frame for a zero duration). Triggers stay set until a transition uses
// them. Enabling the animator again starts its layers from their default states; parameters keep
// their values.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    const RuntimeAnimatorControllerPtr& GetRuntimeAnimatorController() const { return _controller; }
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller);

    static int StringToHash(const std::string& name);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;

    // Switches to `state` at the next animator update. With the default normalized time a state
    // that already plays goes on, another starts at 0. `layer` -1 takes the first layer that has
    // the state; "Layer.State" names are accepted.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void PlayInFixedTime(const std::string& state, int layer = -1,
                         float fixedTime = -std::numeric_limits<float>::infinity());
    // A transition of `normalizedDuration` (of the current state's length) to `state`.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float normalizedOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, const std::string& state) const;

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    // Back to the default states (no Exit calls) at the next update.
    void Rebind();

    // One step of `dt` seconds (the animation system calls it every frame while enabled).
    void Step(float dt);

    const char* TypeName() const override { return "Animator"; }
    template <class V>
    void Fields(V& v)
    {
        v("controller", _controller)("speed", _speed);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Starts `state` at the next update, at a time normalised to its length or in seconds.
    void QueuePlay(const std::string& state, int layer, float time, bool normalized);
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Slot { // one state of one layer while it is active
        int state = -1;
        double time = 0; // seconds in the state, scaled by its speed
        double before = 0; // the time before this frame's advance
        double eventCursor = -1; // clip events up to this time were delivered
        bool enteredThisFrame = false;
    };
    struct LayerRun {
        Slot current;
        Slot next; // the destination while a transition runs
        double transitionElapsed = 0;
        double transitionDuration = 0;
        float weight = 1;
        // A pending Play or CrossFade.
        int pendingState = -1;
        double pendingTime = 0; // seconds; < 0 with pendingKeep
        bool pendingKeep = false;
        double pendingDuration = -1; // >= 0 for a cross-fade
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours; // per state
    };
    struct PendingEvent {
        AnimationClipPtr clip;
        AnimationEvent event;
    };

    Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* what);
    const Param* FindParam(const std::string& name) const;
    const std::string* NameOfHash(int id) const;
    void Bind();
    void ResetLayers();
    AnimatorStateInfo Info(int layer, const Slot& slot) const;
    double StateLength(int layer, int state) const;
    double StateSpeed(int layer, int state) const;
    void Enter(int layer, Slot& slot);
    void Exit(int layer, const Slot& slot);
    void UpdateBehaviours(int layer, const Slot& slot);
    void Advance(int layer, Slot& slot, double dt, std::vector<PendingEvent>& events);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, int layer, const Slot& slot) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void StartTransition(int layer, int destination, double duration, double startTime);
    bool FindStateByName(const std::string& name, int& layer, int& state) const;
    void StepLayer(int layer, double dt, std::vector<PendingEvent>& events);
    void ApplyCurves();

    RuntimeAnimatorControllerPtr _controller;
    std::map<std::string, Param> _params;
    std::map<int, std::string> _hashes;
    std::vector<LayerRun> _layers;
    float _speed = 1;
    bool _inStep = false;
    bool _controllerPending = false;
    RuntimeAnimatorControllerPtr _pendingController;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _bound = false;
};

} // namespace engine
