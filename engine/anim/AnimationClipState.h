#pragma once
#include "engine/anim/AnimationClip.h"

#include <string>

namespace engine {

// One named clip of a legacy Animation component and how it plays there.
class AnimationClipState {
public:
    AnimationClipState(std::string name, AnimationClipPtr clip) : _name(std::move(name)), _clip(std::move(clip)) {}

    const std::string& Name() const { return _name; }
    const AnimationClipPtr& Clip() const { return _clip; }
    float Length() const { return _clip ? _clip->Length() : 0.0f; }
    // Seconds since the play began (grows past the length while looping).
    float Time() const { return float(_time); }
    void SetTime(float seconds) { _time = seconds; _eventCursor = seconds - 1e-6; }
    float NormalizedTime() const { return Length() > 0 ? float(_time / Length()) : 0.0f; }
    void SetNormalizedTime(float t) { SetTime(t * Length()); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    // Enabled while it plays.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    friend class Animation;
    std::string _name;
    AnimationClipPtr _clip;
    double _time = 0;
    double _eventCursor = -1; // events up to this play time were delivered
    float _speed = 1;
    float _weight = 1;
    WrapMode _wrapMode = WrapMode::Default;
    bool _enabled = false;
};

} // namespace engine
