/*
 * Turns a JSON document into a controller of parameters, layers, states and transitions, and
 * answers lookups by name over the result. FromJson reads parameters first, then the clips into a
 * table keyed by name, then the layers, whose states take their clips from that table. A layer's
 * transitions are checked once all its states are known. A document that cannot be parsed gives
 * null, while faulty entries inside a good one are mostly skipped or given defaults. Load reads a
 * file and passes its text to FromJson.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include "engine/anim/JsonHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace engine {

// The first match wins, so a later state with the same name cannot be reached by name.
int AnimatorControllerLayer::FindState(const std::string& stateName) const
{
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

// Gives -1 only for a layer without states; otherwise the index is valid. With states Idle and
// Run, a defaultState of "Run" gives 1, while an empty or unknown name gives 0.
int AnimatorControllerLayer::DefaultStateIndex() const
{
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i >= 0 ? i : 0;
}

// Lists clips in order of first use, each once however many states share it. A clip of the
// document that no state took does not appear.
std::vector<AnimationClipPtr> RuntimeAnimatorController::AnimationClips() const
{
    std::vector<AnimationClipPtr> out;
    for (const auto& layer : layers)
        for (const auto& state : layer.states)
            if (state.clip && std::find(out.begin(), out.end(), state.clip) == out.end()) out.push_back(state.clip);
    return out;
}

// The pointer leads into the parameters vector, so it holds only until that vector is changed.
const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(const std::string& parameter) const
{
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

namespace {

using detail::Json;

AnimatorStateTransition ParseTransition(const Json& t)
{
    AnimatorStateTransition tr;
    tr.destination = detail::JsonString(t, "to");
    tr.isExit = detail::JsonBool(t, "exit", false);
    tr.hasExitTime = detail::JsonBool(t, "hasExitTime", false);
    // The default depends on hasExitTime, which must therefore be read first: with it set and no
    // "exitTime" given, the exit falls at 1, the end of one pass through the source state.
    tr.exitTime = detail::JsonFloat(t, "exitTime", tr.hasExitTime ? 1.0f : 0.0f);
    tr.duration = std::max(0.0f, detail::JsonFloat(t, "duration", 0));
    tr.hasFixedDuration = detail::JsonBool(t, "fixedDuration", true);
    tr.offset = detail::JsonFloat(t, "offset", 0);
    if (auto it = t.find("conditions"); it != t.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            AnimatorCondition cond;
            cond.parameter = detail::JsonString(c, "parameter");
            std::string mode = detail::JsonString(c, "mode", "If");
            static const std::map<std::string, AnimatorConditionMode> modes = {
                {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
                {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
                {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
            auto m = modes.find(mode);
            // An unknown mode costs only this condition; the transition stays with the others it
            // has. A condition with no mode at all counts as "If".
            if (m == modes.end()) {
                Log::Warning("RuntimeAnimatorController: unknown condition mode '" + mode + "'");
                continue;
            }
            cond.mode = m->second;
            cond.threshold = detail::JsonFloat(c, "threshold", 0);
            tr.conditions.push_back(std::move(cond));
        }
    }
    return tr;
}

} // namespace

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(std::string_view text, std::string* error)
{
    Json j;
    std::string why;
    if (!detail::ParseDocument(text, j, why, "controller document")) {
        detail::Refuse(error, "RuntimeAnimatorController: " + why);
        return nullptr;
    }
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = detail::JsonString(j, "name");

    if (auto it = j.find("parameters"); it != j.end() && it->is_array()) {
        for (const auto& p : *it) {
            if (!p.is_object()) continue;
            AnimatorControllerParameter param;
            param.name = detail::JsonString(p, "name");
            std::string type = detail::JsonString(p, "type", "Bool");
            // Any other type text, misspelt ones included, ends up as Bool without a log line.
            if (type == "Float") param.type = AnimatorControllerParameterType::Float;
            else if (type == "Int") param.type = AnimatorControllerParameterType::Int;
            else if (type == "Trigger") param.type = AnimatorControllerParameterType::Trigger;
            else param.type = AnimatorControllerParameterType::Bool;
            // The declared type plays no part here. A number fills all three defaults, so 3 gives
            // 3.0, 3 and true, while a boolean sets defaultBool alone and leaves the numbers at 0.
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.defaultBool = d->get<bool>();
                else if (d->is_number()) {
                    param.defaultFloat = d->get<float>();
                    param.defaultInt = detail::JsonInt(p, "default", 0);
                    param.defaultBool = param.defaultFloat != 0;
                }
            }
            if (!param.name.empty()) controller->parameters.push_back(std::move(param));
        }
    }

    // Filled before the layers are read, wherever "clips" stands in the text, because states look
    // their clips up here by name. When two clips share a name, the later one replaces the
    // earlier.
    std::map<std::string, AnimationClipPtr> clips;
    if (auto it = j.find("clips"); it != j.end() && it->is_array()) {
        // AnimationClip::FromJson takes text, so the parsed element is written back to text first.
        // A clip that fails to load or has no name is left out.
        for (const auto& c : *it)
            if (auto clip = AnimationClip::FromJson(c.dump()); clip && !clip->Name().empty()) clips[clip->Name()] = clip;
    }

    if (auto it = j.find("layers"); it != j.end() && it->is_array()) {
        for (const auto& l : *it) {
            if (!l.is_object()) continue;
            AnimatorControllerLayer layer;
            layer.name = detail::JsonString(l, "name", "Base Layer");
            layer.defaultWeight = detail::JsonFloat(l, "weight", 1);
            layer.defaultState = detail::JsonString(l, "defaultState");
            if (auto s = l.find("states"); s != l.end() && s->is_array()) {
                for (const auto& sj : *s) {
                    if (!sj.is_object()) continue;
                    AnimatorState state;
                    state.name = detail::JsonString(sj, "name");
                    state.tag = detail::JsonString(sj, "tag");
                    // Without a length the state keeps -1, which makes AnimatorState::Length fall
                    // back to the clip.
                    state.length = detail::JsonFloat(sj, "length", -1);
                    state.speed = detail::JsonFloat(sj, "speed", 1);
                    state.speedParameter = detail::JsonString(sj, "speedParameter");
                    // Only a real boolean overrides the clip; anything else leaves loop at -1.
                    if (auto lp = sj.find("loop"); lp != sj.end() && lp->is_boolean()) state.loop = lp->get<bool>() ? 1 : 0;
                    // A string names a clip of the table, and an unknown name leaves the state
                    // without one. An object is a whole clip document used by this state alone; it
                    // does not enter the table, so no other state can name it.
                    if (auto c = sj.find("clip"); c != sj.end()) {
                        if (c->is_string()) {
                            auto found = clips.find(c->get<std::string>());
                            if (found != clips.end()) state.clip = found->second;
                            else Log::Warning("RuntimeAnimatorController: state '" + state.name + "' names unknown clip '" +
                                              c->get<std::string>() + "'");
                        } else if (c->is_object()) {
                            state.clip = AnimationClip::FromJson(c->dump());
                        }
                    }
                    if (auto b = sj.find("behaviours"); b != sj.end() && b->is_array()) {
                        for (const auto& bj : *b) {
                            std::string type = detail::JsonString(bj, "type");
                            // This instance is thrown away at once; it only shows whether the type
                            // is known, so that a bad name is logged at load and not each time an
                            // animator is set up.
                            if (!StateMachineBehaviour::Create(type)) {
                                Log::Warning("RuntimeAnimatorController: unknown state behaviour type '" + type + "'");
                                continue;
                            }
                            // The fields are copied out of the document because the factory
                            // outlives it. Every behaviour the factory makes reads this one
                            // constant copy.
                            auto fields = std::make_shared<const Json>(bj.value("fields", Json::object()));
                            state.behaviours.push_back([type, fields]() {
                                auto behaviour = StateMachineBehaviour::Create(type);
                                if (behaviour) behaviour->Configure(BehaviourFields(fields));
                                return behaviour;
                            });
                        }
                    }
                    if (auto t = sj.find("transitions"); t != sj.end() && t->is_array())
                        for (const auto& tj : *t)
                            if (tj.is_object()) state.transitions.push_back(ParseTransition(tj));
                    // States are reached by name, so a nameless one is dropped. This also means
                    // that an empty destination never matches a state in the check below.
                    if (state.name.empty()) continue;
                    layer.states.push_back(std::move(state));
                }
            }
            if (auto a = l.find("anyState"); a != l.end() && a->is_array())
                for (const auto& tj : *a)
                    if (tj.is_object()) layer.anyStateTransitions.push_back(ParseTransition(tj));
            // A transition to a state the layer does not have is dropped, with a log line.
            auto check = [&](std::vector<AnimatorStateTransition>& list, const std::string& from) {
                std::erase_if(list, [&](const AnimatorStateTransition& tr) {
                    // An exit transition needs no destination, so it passes whatever "to" says.
                    if (tr.isExit || layer.FindState(tr.destination) >= 0) return false;
                    Log::Warning("RuntimeAnimatorController: transition from '" + from + "' to unknown state '" +
                                 tr.destination + "'");
                    return true;
                });
            };
            // This has to wait until the whole layer is read, since a transition may lead to a
            // state listed after its own.
            for (auto& st : layer.states) check(st.transitions, st.name);
            check(layer.anyStateTransitions, "Any State");
            controller->layers.push_back(std::move(layer));
        }
    }
    return controller;
}

// Null when the file cannot be read or its document is refused.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Load(const std::filesystem::path& path)
{
    auto text = Files::Read(path);
    if (!text) {
        Log::Error("RuntimeAnimatorController: cannot read '" + path.string() + "'");
        return nullptr;
    }
    auto controller = FromJson(*text);
    // A document without a name takes the file's, less the extension: "enemies/goblin.json"
    // becomes "goblin".
    if (controller && controller->name.empty()) controller->name = path.stem().string();
    return controller;
}

} // namespace engine
