#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Curves on properties of an object and its children, and events on a time line. Clips are
// shared assets. Properties are named ("localPosition.x", "localScale.y", "localEulerAngles.z",
// "active"); other concerns register theirs (RegisterProperty).
class AnimationClip {
public:
    struct Binding {
        std::string path;     // child path from the animated object ("" for itself)
        std::string property; // registered property name
        AnimationCurve curve;
    };
    using Getter = std::function<bool(SceneObject&, float&)>;
    using Setter = std::function<void(SceneObject&, float)>;

    explicit AnimationClip(std::string name = "", float length = 0);

    // {"name", "length", "frameRate", "loop", "wrapMode", "curves": [{"path", "property", "keys"}],
    //  "events": [{"time", "function", "string", "float", "int"}]}; null when malformed, too large or
    //  nested too deep, with the reason in `error` (a log line when it is null).
    static std::shared_ptr<AnimationClip> FromJson(std::string_view json, std::string* error = nullptr);
    static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Seconds; at least the last key or event.
    float Length() const { return _length; }
    void SetLength(float length);
    float FrameRate() const { return _frameRate; }
    void SetFrameRate(float rate) { _frameRate = rate > 0 ? rate : 60.0f; }
    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
    // Whether an animator state playing it loops.
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    void SetCurve(std::string relativePath, std::string property, AnimationCurve curve);
    void ClearCurves() { _bindings.clear(); }
    const std::vector<Binding>& Bindings() const { return _bindings; }

    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return _events; }

    // Applies the curves at `time` to `root` and its children; with `weight` < 1 each value moves
    // that far from the current one.
    void SampleAnimation(SceneObject& root, float time, float weight = 1.0f) const;

    // Calls `f(event)` for every event between two play times (seconds since the play began):
    // after `from` and up to `to`; `from` < 0 includes events at 0. Looping plays repeat the events.
    void ForEachEvent(double from, double to, bool loop, const std::function<void(const AnimationEvent&)>& f) const;
    // Delivers an event to the behaviours of `target`; a missing receiver is logged once per clip.
    void SendEvent(SceneObject& target, const AnimationEvent& event) const;

    static void RegisterProperty(const std::string& property, Getter getter, Setter setter);

private:
    std::string _name;
    float _length = 0;
    float _frameRate = 60;
    WrapMode _wrapMode = WrapMode::Default;
    bool _loop = false;
    std::vector<Binding> _bindings;
    std::vector<AnimationEvent> _events; // sorted by time
    mutable std::set<std::string> _warned;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// The time within a clip of `length` after `time` seconds of play, for a wrap mode.
double WrapClipTime(double time, double length, WrapMode mode);

} // namespace engine
