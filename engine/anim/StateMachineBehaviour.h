#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// The fields of a state behaviour as a controller document gives them.
class BehaviourFields {
public:
    BehaviourFields();
    explicit BehaviourFields(std::shared_ptr<const void> json);
    bool Has(const std::string& name) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;
    float GetFloat(const std::string& name, float fallback = 0) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    bool GetBool(const std::string& name, bool fallback = false) const;

private:
    std::shared_ptr<const void> _json; // a JSON object, kept out of this header
};

// Code attached to an animator state. Every animator gets its own instances. Enter runs when the
// state starts (the first frame of a transition into it), Update on each later frame while it is
// active, Exit when it has been left (the end of the transition out of it).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    // Takes the fields a controller document gives for this behaviour.
    virtual void Configure(const BehaviourFields& /*fields*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Names a behaviour type for controller documents ({"type": name, "fields": {...}}).
    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName)
    {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
};

} // namespace engine
