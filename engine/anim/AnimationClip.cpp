/*
 * Applies curves to named properties of scene objects, finds and delivers timed events, and reads
 * clips from JSON. Property names lead to getters and setters in a registry shared by all clips
 * and guarded by a mutex; RegisterProperty extends it. SampleAnimation resolves the child and the
 * property of each binding, evaluates the curve and calls the setter. ForEachEvent picks the
 * events within a span of play time, and SendEvent calls the named method on the target's
 * behaviours. FromJson builds a clip through SetCurve and AddEvent, which raise the length to
 * cover what they add.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/JsonHelpers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace engine {

namespace {

const AnimationEvent* g_currentEvent = nullptr;

struct Property {
    AnimationClip::Getter get;
    AnimationClip::Setter set;
};

using PropertyMap = std::map<std::string, Property>;

// The setter reads the whole vector, changes one axis and writes it back, so curves on different
// axes leave each other alone: setting axis 1 of (1, 2, 3) to 5 gives (1, 5, 3).
Property TransformAxis(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis)
{
    return {[=](SceneObject& obj, float& out) {
                out = (obj.GetTransform()->*get)()[axis];
                return true;
            },
            [=](SceneObject& obj, float v) {
                Vector3 value = (obj.GetTransform()->*get)();
                value[axis] = v;
                (obj.GetTransform()->*set)(value);
            }};
}

// Built on first use, so it is ready even for a registration made during static initialization.
// Callers hold g_propertiesMutex while they look up or change entries.
PropertyMap& Properties()
{
    static PropertyMap map = [] {
        PropertyMap m;
        const char* axes[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            m[std::string("localPosition.") + axes[i]] =
                TransformAxis(&Transform::LocalPosition, &Transform::SetLocalPosition, i);
            m[std::string("localScale.") + axes[i]] = TransformAxis(&Transform::LocalScale, &Transform::SetLocalScale, i);
            m[std::string("localEulerAngles.") + axes[i]] =
                TransformAxis(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, i);
        }
        // Weights act on the 0 or 1 read here: an inactive object, a curve value of 1 and a weight
        // of 0.4 give 0.4, which is not above 0.5, so it stays inactive.
        m["active"] = {[](SceneObject& obj, float& out) {
                           out = obj.ActiveSelf() ? 1.0f : 0.0f;
                           return true;
                       },
                       [](SceneObject& obj, float v) { obj.SetActive(v > 0.5f); }};
        return m;
    }();
    return map;
}

std::mutex g_propertiesMutex;

} // namespace

const AnimationEvent* AnimationEvent::Current() { return g_currentEvent; }

double WrapClipTime(double time, double length, WrapMode mode)
{
    if (length <= 0) return 0;
    switch (mode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of the time. With length 2, time 5 gives 1, and time -0.5 gives
        // -0.5, which is moved up to 1.5.
        double t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        double t = std::fmod(time, 2 * length);
        if (t < 0) t += 2 * length;
        // The second half of the period runs backwards: with length 2, time 3 gives 1.
        return t <= length ? t : 2 * length - t;
    }
    default:
        return std::clamp(time, 0.0, length);
    }
}

AnimationClip::AnimationClip(std::string name, float length) : _name(std::move(name)), _length(std::max(0.0f, length))
{
}

void AnimationClip::SetLength(float length) { _length = std::max(0.0f, length); }

void AnimationClip::SetCurve(std::string relativePath, std::string property, AnimationCurve curve)
{
    // The length only grows here; replacing a curve with a shorter one does not shrink the clip.
    _length = std::max(_length, curve.EndTime());
    for (auto& b : _bindings) {
        if (b.path == relativePath && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    _bindings.push_back({std::move(relativePath), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    event.time = std::max(0.0f, event.time);
    _length = std::max(_length, event.time);
    // upper_bound inserts after events of equal time, so those fire in the order they were added.
    auto it = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(it, std::move(event));
}

void AnimationClip::RegisterProperty(const std::string& property, Getter getter, Setter setter)
{
    std::lock_guard lock(g_propertiesMutex);
    Properties()[property] = {std::move(getter), std::move(setter)};
}

void AnimationClip::SampleAnimation(SceneObject& root, float time, float weight) const
{
    if (weight <= 0) return;
    for (const auto& b : _bindings) {
        SceneObject* target = &root;
        if (!b.path.empty()) {
            Transform* t = root.GetTransform()->Find(b.path);
            if (!t) continue;
            target = t->GetSceneObject();
        }
        // The lock covers just the lookup, so a setter that registers a property does not deadlock
        // on this non-recursive mutex. The pointer outlives the lock because std::map does not
        // move its elements when others are added.
        const Property* prop = nullptr;
        {
            std::lock_guard lock(g_propertiesMutex);
            auto it = Properties().find(b.property);
            if (it != Properties().end()) prop = &it->second;
        }
        if (!prop || !prop->set) {
            if (_warned.insert("property " + b.property).second)
                Log::Warning("AnimationClip '" + _name + "': unknown property '" + b.property + "'");
            continue;
        }
        float value = b.curve.Evaluate(time);
        float current = 0;
        // With a current value of 2, a curve value of 10 and weight 0.25 the result is 4. Without
        // a getter, or when it returns false, the curve value is applied in full.
        if (weight < 1 && prop->get && prop->get(*target, current)) value = current + (value - current) * weight;
        prop->set(*target, value);
    }
}

void AnimationClip::ForEachEvent(double from, double to, bool loop,
                                 const std::function<void(const AnimationEvent&)>& f) const
{
    if (_events.empty() || to <= from) return;
    double length = _length;
    if (!loop || length <= 0) {
        for (const auto& e : _events)
            if (e.time > from && e.time <= to) f(e);
        return;
    }
    // Loop k places an event at k * length + its time; an event at the very end of loop k and
    // one at the start of loop k + 1 fall on the same instant and both fire.
    long first = std::max(0L, long(std::floor(std::max(0.0, from) / length)) - 1);
    // The range is generous and the test on `at` decides. With length 2, an event at 0.5 and a
    // span from 3.9 to 4.6, loops 0 to 2 are tried and only loop 2 fires, at 4.5. Leaving out
    // `from` itself lets back-to-back spans deliver an event once.
    long last = long(std::floor(to / length));
    for (long k = first; k <= last; ++k) {
        for (const auto& e : _events) {
            double at = double(k) * length + e.time;
            if (at > from && at <= to) f(e);
        }
    }
}

void AnimationClip::SendEvent(SceneObject& target, const AnimationEvent& event) const
{
    // A handler may cause another event to be sent; restoring the outer one keeps Current right
    // for the rest of that handler.
    const AnimationEvent* outer = g_currentEvent;
    g_currentEvent = &event;
    bool found = false;
    // A std::exception from a handler ends the delivery of this event but is logged here, so the
    // caller can go on with its next event.
    try {
        for (auto* b : target.GetComponents<Behaviour>())
            if (b->IsAlive() && !b->IsDestroying()) found |= b->CallMethod(event.functionName);
    } catch (const std::exception& e) {
        Log::Error("AnimationEvent '" + event.functionName + "' failed: " + e.what());
    }
    g_currentEvent = outer;
    if (!found && _warned.insert("event " + event.functionName).second)
        Log::Warning("AnimationEvent '" + event.functionName + "' on animation '" + _name + "' has no receiver on '" +
                     target.Name() + "'");
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string* error)
{
    detail::Json j;
    std::string why;
    if (!detail::ParseDocument(text, j, why, "clip document")) {
        detail::Refuse(error, "AnimationClip: " + why);
        return nullptr;
    }
    // The length given is a lower limit: with 1 here, keys up to 1.5 and an event at 2, the clip
    // ends up 2 seconds long.
    auto clip = std::make_shared<AnimationClip>(detail::JsonString(j, "name"), detail::JsonFloat(j, "length", 0));
    clip->SetFrameRate(detail::JsonFloat(j, "frameRate", 60));
    clip->SetLooping(detail::JsonBool(j, "loop", false));
    clip->SetWrapMode(detail::ParseWrapMode(detail::JsonString(j, "wrapMode"), WrapMode::Default));
    if (auto it = j.find("curves"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            std::string property = detail::JsonString(c, "property");
            // Incomplete entries are skipped one by one; they do not make the whole clip fail.
            if (property.empty()) continue;
            clip->SetCurve(detail::JsonString(c, "path"), property, detail::ParseCurve(c));
        }
    }
    if (auto it = j.find("events"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            AnimationEvent ev;
            ev.time = detail::JsonFloat(e, "time", 0);
            ev.functionName = detail::JsonString(e, "function");
            ev.stringParameter = detail::JsonString(e, "string");
            ev.floatParameter = detail::JsonFloat(e, "float", 0);
            ev.intParameter = detail::JsonInt(e, "int", 0);
            if (!ev.functionName.empty()) clip->AddEvent(std::move(ev));
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::filesystem::path& path)
{
    auto text = Files::Read(path);
    if (!text) {
        Log::Error("AnimationClip: cannot read '" + path.string() + "'");
        return nullptr;
    }
    auto clip = FromJson(*text);
    // Animation finds states by clip name, so a nameless clip takes one from its file. Just the
    // last extension goes: "walk.anim.json" gives "walk.anim".
    if (clip && clip->Name().empty()) clip->SetName(path.stem().string());
    return clip;
}

} // namespace engine
