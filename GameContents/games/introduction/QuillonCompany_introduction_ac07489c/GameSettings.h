/*
 * Holds the lesson's timing values in two plain classes, one read by GameMain between its steps
 * and one read by the demo objects within theirs. Each value starts at zero, and the fallbacks in
 * GameMain::Timing and DemoObject::Se rely on this to mean no fade time and no pause.
 */
#pragma once
#include "GameContents/kits/introduction_kit/number/NumberSettings.h"

#include "engine/tween/Ease.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

// The lesson's pauses around each presented object, in seconds.
class GameSettings {
public:
    float _delayAfterObjectAppear = 0, _delayAfterObjectDisappear = 0, _delayAfterDemoSoundPlayed = 0;

    // The calls are chained, so the visitor must return something that can be called the same way.
    // A new member needs an entry here to be visited.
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
    // The pause after disappearing runs inside an object's own Disappear, before it calls back,
    // and so adds to the GameSettings pause of the same name: 0.5 here and 1 there make 1.5
    // seconds. Only the disappearance kinds with a pause use it. The background pause serves
    // AppearKind::FadeWithPause, and the last two serve DemoObjectsMultiOne.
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
using ObjectSettings = IntroductionKit::ObjectSettings;

} // namespace GameContents::QuillonCompany_introduction_ac07489c
