/*
 * Holds the tunable timings and motion values for one lesson as plain floats plus one easing
 * choice. Each class passes its fields by reference to a visitor through Fields, which pairs every
 * field with its name, and code reads the values through the getters. GameSettings and
 * DemoObjectSettings also have setters, while ObjectSettings has getters only. Nothing here checks
 * a range, so a negative number is stored as it is given.
 */
#pragma once
#include "engine/tween/Ease.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

// The lesson's pauses around each presented object, in seconds.
class GameSettings {
public:
    // All pauses start at zero, so a value that neither a visitor nor a setter fills means no wait
    // at all.
    float _delayAfterObjectAppear = 0, _delayAfterObjectDisappear = 0, _delayAfterDemoSoundPlayed = 0;

    // The calls are chained, so the visitor's call operator must return something that can be
    // called again with the next name and field. The fields go in by reference, which lets one
    // visitor read them and another write them. A new field has to be added here as well, or
    // visitors will not see it.
    template <class V>
    void Fields(V& v)
    {
        v("_delayAfterObjectAppear", _delayAfterObjectAppear)("_delayAfterObjectDisappear", _delayAfterObjectDisappear)(
            "_delayAfterDemoSoundPlayed", _delayAfterDemoSoundPlayed);
    }

    float DelayAfterObjectAppear() const { return _delayAfterObjectAppear; }
    void SetDelayAfterObjectAppear(float v) { _delayAfterObjectAppear = v; }
    float DelayAfterObjectDisappear() const { return _delayAfterObjectDisappear; }
    void SetDelayAfterObjectDisappear(float v) { _delayAfterObjectDisappear = v; }
    float DelayAfterDemoSoundPlayed() const { return _delayAfterDemoSoundPlayed; }
    void SetDelayAfterDemoSoundPlayed(float v) { _delayAfterDemoSoundPlayed = v; }
};

// The demo objects' fades and pauses, in seconds.
class DemoObjectSettings {
public:
    // Two of these names, _delayAfterObjectAppear and _delayAfterObjectDisappear, also exist in
    // GameSettings. They are separate values, and setting one leaves the other unchanged.
    float _fadeInTime = 0, _fadeOutTime = 0, _delayAfterBackgroundAppear = 0, _delayAfterObjectDisappear = 0,
          _delayAfterObjectAppear = 0, _delayAfterObjectHide = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_fadeInTime", _fadeInTime)("_fadeOutTime", _fadeOutTime)(
            "_delayAfterBackgroundAppear", _delayAfterBackgroundAppear)(
            "_delayAfterObjectDisappear", _delayAfterObjectDisappear)("_delayAfterObjectAppear", _delayAfterObjectAppear)(
            "_delayAfterObjectHide", _delayAfterObjectHide);
    }

    float FadeInTime() const { return _fadeInTime; }
    void SetFadeInTime(float v) { _fadeInTime = v; }
    float FadeOutTime() const { return _fadeOutTime; }
    void SetFadeOutTime(float v) { _fadeOutTime = v; }
    float DelayAfterBackgroundAppear() const { return _delayAfterBackgroundAppear; }
    void SetDelayAfterBackgroundAppear(float v) { _delayAfterBackgroundAppear = v; }
    float DelayAfterObjectDisappear() const { return _delayAfterObjectDisappear; }
    void SetDelayAfterObjectDisappear(float v) { _delayAfterObjectDisappear = v; }
    float DelayAfterObjectAppear() const { return _delayAfterObjectAppear; }
    void SetDelayAfterObjectAppear(float v) { _delayAfterObjectAppear = v; }
    float DelayAfterObjectHide() const { return _delayAfterObjectHide; }
    void SetDelayAfterObjectHide(float v) { _delayAfterObjectHide = v; }
};

// Motion values kept with the scene; this lesson reads none of them.
class ObjectSettings {
public:
    float _rolloutTime = 0, _upDist = 0, _upTime = 0, _downTime = 0, _fallTime = 0;
    // The easing is the one field with a default other than zero.
    engine::Ease _fallEase = engine::Ease::OutQuad;
    float _fallScaleDownMult = 0, _fallZ = 0, _fallZTime = 0;

    template <class V>
    void Fields(V& v)
    {
        // The easing goes through the same chain as the floats, so a visitor must accept
        // engine::Ease as well as float.
        v("_rolloutTime", _rolloutTime)("_upDist", _upDist)("_upTime", _upTime)("_downTime", _downTime)(
            "_fallTime", _fallTime)("_fallEase", _fallEase)("_fallScaleDownMult", _fallScaleDownMult)("_fallZ", _fallZ)(
            "_fallZTime", _fallZTime);
    }

    float RolloutTime() const { return _rolloutTime; }
    float UpDist() const { return _upDist; }
    float UpTime() const { return _upTime; }
    float DownTime() const { return _downTime; }
    float FallTime() const { return _fallTime; }
    engine::Ease FallEase() const { return _fallEase; }
    float FallScaleDownMult() const { return _fallScaleDownMult; }
    float FallZ() const { return _fallZ; }
    float FallZTime() const { return _fallZTime; }
};

} // namespace GameContents::QuillonCompany_introduction_ac07489c
