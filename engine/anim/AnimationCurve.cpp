/*
 * Stores keyframes and evaluates them as a piecewise cubic curve. SetKeys, which the constructors
 * and the Linear, EaseInOut and Constant factories go through, sorts the keys and leaves one per
 * time. Evaluate relies on that order for its binary search and on distinct times for its
 * division. It first folds the time into the key range with WrapTime, then blends the two
 * surrounding keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // Stable, so among keys of equal time the input order decides which is later: (1, 5) followed
    // by (1, 7) leaves the value 7.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    // Two keys at one time would make an empty segment; the later one wins.
    std::vector<Keyframe> unique;
    for (const auto& k : keys) {
        if (!std::isfinite(k.time) || std::isnan(k.value)) continue;
        if (!unique.empty() && unique.back().time == k.time) unique.back() = k;
        else unique.push_back(k);
    }
    _keys = std::move(unique);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Both tangents facing the segment get this slope, which makes the cubic a straight line: from
    // (0, 0) to (2, 10) it is 5, and time 1 evaluates to 5.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({Keyframe(timeStart, value, 0, 0), Keyframe(timeEnd, value, 0, 0)});
}

float AnimationCurve::WrapTime(float time) const
{
    float start = _keys.front().time;
    float end = _keys.back().time;
    float length = end - start;
    // Times within the keys, both ends included, pass unchanged. With keys from 1 to 3, time 3.5
    // becomes 1.5 under Loop and 2.5 under PingPong. Needs at least one key.
    WrapMode mode = time < start ? _preWrap : (time > end ? _postWrap : WrapMode::ClampForever);
    if (length <= 0) return start;
    switch (mode) {
    case WrapMode::Loop: {
        float t = std::fmod(time - start, length);
        if (t < 0) t += length;
        return start + t;
    }
    case WrapMode::PingPong: {
        float t = std::fmod(time - start, 2 * length);
        if (t < 0) t += 2 * length;
        return start + (t <= length ? t : 2 * length - t);
    }
    default:
        return std::clamp(time, start, end);
    }
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty()) return 0;
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
    float t = WrapTime(time);
    // Finds the first key after t, so a time exactly on a key starts that key's segment, and the
    // last key's time falls through to its value.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (it == _keys.begin()) return _keys.front().value;
    if (it == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    // A stepped segment holds the value of `a` until the time of `b`. Leaving early also keeps
    // infinity times zero, which is NaN, out of the sum below.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key)
{
    if (!std::isfinite(key.time)) return -1;
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key, ByTime);
    if (it != _keys.end() && it->time == key.time) return -1;
    auto inserted = _keys.insert(it, key); // before begin(): the insert may reallocate
    return int(inserted - _keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key)
{
    if (index < 0 || index >= Length()) return -1;
    // Erased first, so the key cannot collide with its old self and the result counts positions
    // without it: with times 0, 1, 2, moving key 0 to 1.5 returns 1. Landing on another key's time
    // replaces that key, leaving one fewer.
    _keys.erase(_keys.begin() + index);
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key, ByTime);
    if (it != _keys.end() && it->time == key.time) *it = key;
    else it = _keys.insert(it, key);
    return int(it - _keys.begin());
}

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < Length()) _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight)
{
    if (index < 0 || index >= Length() || _keys.size() < 2) return;
    size_t i = size_t(index);
    // An end key stands in for its missing neighbour. With times 0, 1, 2 and values 0, 4, 6, key 1
    // gets slope 3 and key 0 gets 4; weight 0.5 halves them and 1 makes them flat.
    const Keyframe& prev = _keys[i == 0 ? 0 : i - 1];
    const Keyframe& next = _keys[i + 1 < _keys.size() ? i + 1 : i];
    float dt = next.time - prev.time;
    float slope = dt != 0 ? (next.value - prev.value) / dt : 0.0f;
    slope *= 1.0f - std::clamp(weight, 0.0f, 1.0f);
    _keys[i].inTangent = slope;
    _keys[i].outTangent = slope;
}

} // namespace engine
