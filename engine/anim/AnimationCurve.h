#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// How a curve or a clip continues outside its keys. Default, Once and ClampForever hold the
// end values; Loop repeats; PingPong goes back and forth.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key; infinite makes the segment before it stepped
    float outTangent = 0; // slope leaving the key; infinite makes the segment after it stepped
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// Keys with in and out tangents, evaluated as cubic Hermite segments. Keys stay sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys, the key's value with one.
    float Evaluate(float time) const;

    // Returns the index of the new key, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key `index` and returns its new index (the keys are re-sorted); -1 when out of range.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    // Sets the tangents of key `index` to the slope between its neighbours (weight 0).
    void SmoothTangents(int index, float weight = 0);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return int(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys[std::size_t(index)]; }
    // Time of the first and the last key (0 without keys).
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    WrapMode PreWrapMode() const { return _preWrap; }
    void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
    WrapMode PostWrapMode() const { return _postWrap; }
    void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::ClampForever;
    WrapMode _postWrap = WrapMode::ClampForever;
};

} // namespace engine
