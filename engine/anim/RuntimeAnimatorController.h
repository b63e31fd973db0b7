#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string destination; // a state of the same layer; empty with isExit
    bool isExit = false;     // back to the layer's default state
    bool hasExitTime = false;
    float exitTime = 1;      // normalized time of the source state
    float duration = 0;
    bool hasFixedDuration = true; // duration in seconds, else in the source's normalized time
    float offset = 0;        // normalized start time in the destination
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    AnimationClipPtr clip;     // may be empty: then `length` alone times the state
    float length = -1;         // seconds; < 0 takes the clip's length
    float speed = 1;
    std::string speedParameter; // a float parameter multiplied with the speed
    int loop = -1;              // -1 follows the clip, 0 or 1 overrides it
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateMachineBehaviour::Factory> behaviours;

    float Length() const { return length >= 0 ? length : (clip ? clip->Length() : 0.0f); }
    bool Loops() const { return loop >= 0 ? loop == 1 : (clip && clip->IsLooping()); }
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    float defaultWeight = 1;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int FindState(const std::string& name) const;
    int DefaultStateIndex() const;
};

// An animator controller: parameters, layers of states and transitions. Shared by every animator
// that uses it; the behaviours it names are made anew for each.
class RuntimeAnimatorController {
public:
    // A document:
    // {"name", "parameters": [{"name", "type": "Float|Int|Bool|Trigger", "default"}],
    //  "clips": [clip documents, see AnimationClip::FromJson],
    //  "layers": [{"name", "weight", "defaultState",
    //     "states": [{"name", "tag", "clip", "length", "speed", "speedParameter", "loop",
    //                 "behaviours": [{"type", "fields": {...}}],
    //                 "transitions": [{"to" | "exit": true, "hasExitTime", "exitTime", "duration",
    //                                  "fixedDuration", "offset",
    //                                  "conditions": [{"parameter", "mode": "If|IfNot|Greater|Less|Equals|NotEqual",
    //                                                  "threshold"}]}]}],
    //     "anyState": [transitions]}]}
    // Null when malformed, too large or nested too deep, with the reason in `error` (a log line
    // when it is null); unknown behaviour types are logged and left out.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(std::string_view json, std::string* error = nullptr);
    static std::shared_ptr<RuntimeAnimatorController> Load(const std::filesystem::path& path);

    const std::string& Name() const { return name; }
    std::vector<AnimationClipPtr> AnimationClips() const;
    const AnimatorControllerParameter* FindParameter(const std::string& parameter) const;

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;

} // namespace engine
