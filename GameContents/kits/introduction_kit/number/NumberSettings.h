#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::IntroductionKit {

// Shared by CountedObject and SmallNumber: the click zoom values drive both the object's growth
// and the numeral's pop, so changing them changes both.
class CountedObjectSettings {
public:
    // CountedObject::Appear takes the red, green and blue from here but sets alpha to 0 and fades
    // it to 1, so the stored alpha has no effect there.
    engine::Color _commonDark = engine::Color::White();
    // An object appears at _unCountedScale and grows to 1 when counted. With 0.8 it goes from 0 to
    // 0.8, then from 0.8 to 1; with the default 1 the count brings no growth.
    float _unCountedScale = 1, _fadeInTime = 0, _scaleAppearTime = 0;
    engine::Ease _scaleApeearEase = engine::Ease::Unset;
    float _clickZoomTime = 0;
    engine::Ease _clickZoomEase = engine::Ease::Unset;
    float _clickColorTime = 0, _hideScaleTime = 0;
    engine::Ease _hideEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        // The strings are the keys the visitor sees. Keep them as spelled, since a changed key no
        // longer matches data stored under the old one.
        v("_commonDark", _commonDark)("_unCountedScale", _unCountedScale)("_fadeInTime", _fadeInTime)(
            "_scaleAppearTime", _scaleAppearTime)("_scaleApeearEase", _scaleApeearEase)("_clickZoomTime", _clickZoomTime)(
            "_clickZoomEase", _clickZoomEase)("_clickColorTime", _clickColorTime)("_hideScaleTime", _hideScaleTime)(
            "_hideEase", _hideEase);
    }
    engine::Color CommonDark() const { return _commonDark; }
    float UnCountedScale() const { return _unCountedScale; }
    float FadeInTime() const { return _fadeInTime; }
    float ScaleAppearTime() const { return _scaleAppearTime; }
    engine::Ease ScaleApeearEase() const { return _scaleApeearEase; }
    float ClickZoomTime() const { return _clickZoomTime; }
    engine::Ease ClickZoomEase() const { return _clickZoomEase; }
    float ClickColorTime() const { return _clickColorTime; }
    float HideScaleTime() const { return _hideScaleTime; }
    engine::Ease HideEase() const { return _hideEase; }
};

class BigNumberSettings {
public:
    // Passed to DOMoveY in the place where FallAway passes its fall time, so it acts as a
    // duration: a larger value makes the drop slower.
    float _appearSpeed = 0;
    engine::Ease _appearEase = engine::Ease::Unset;
    float _fallTime = 0;
    engine::Ease _fallEase = engine::Ease::Unset;
    // The scale is the end scale itself, not a factor on the current one: 0.5 takes a numeral of
    // scale 2 to 0.5, not to 1. In FallAway the turn starts after a tenth of the fall time. With
    // _fallTime 2 and _fallZTime 1, the shrink runs from 0 to 1 s, the turn from 0.2 to 1.2 s, and
    // the landing comes at 2 s.
    float _fallScaleDownMult = 1, _fallZ = 0, _fallZTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_appearSpeed", _appearSpeed)("_appearEase", _appearEase)("_fallTime", _fallTime)("_fallEase", _fallEase)(
            "_fallScaleDownMult", _fallScaleDownMult)("_fallZ", _fallZ)("_fallZTime", _fallZTime);
    }
    float AppearSpeed() const { return _appearSpeed; }
    engine::Ease AppearEase() const { return _appearEase; }
    float FallTime() const { return _fallTime; }
    engine::Ease FallEase() const { return _fallEase; }
    float FallScaleDownMult() const { return _fallScaleDownMult; }
    float FallZ() const { return _fallZ; }
    float FallZTime() const { return _fallZTime; }
};

class MediumNumberSettings {
public:
    float fadeInTime = 0, fadoutTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("fadeInTime", fadeInTime)("fadoutTime", fadoutTime);
    }
    float FadeInTime() const { return fadeInTime; }
    float FadoutTime() const { return fadoutTime; }
};

// The small numeral takes its timing from the counted objects' settings.
class SmallNumberSettings {
public:
    // Empty, but it gives the type the same Fields interface as the other registered data assets.
    template <class V>
    void Fields(V&)
    {
    }
};

// Motion values of the objects that roll in or fall away.
class ObjectSettings {
public:
    float _rolloutTime = 0, _upDist = 0, _upTime = 0, _downTime = 0, _fallTime = 0;
    engine::Ease _fallEase = engine::Ease::Unset;
    // The default scale is 0 here and 1 in BigNumberSettings, so with default values an object
    // shrinks to nothing while a big numeral keeps its size.
    float _fallScaleDownMult = 0, _fallZ = 0, _fallZTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_rolloutTime", _rolloutTime)("_upDist", _upDist)("_upTime", _upTime)("_downTime", _downTime)(
            "_fallTime", _fallTime)("_fallEase", _fallEase)("_fallScaleDownMult", _fallScaleDownMult)("_fallZ", _fallZ)(
            "_fallZTime", _fallZTime);
    }

    float RolloutTime() const { return _rolloutTime; }
    float UpDist() const { return _upDist; }
    float UpTime() const { return _upTime; }
    float DownTime() const { return _downTime; }
    // FallAway is a template that calls these five fall getters by name, so they must match those
    // of BigNumberSettings.
    float FallTime() const { return _fallTime; }
    engine::Ease FallEase() const { return _fallEase; }
    float FallScaleDownMult() const { return _fallScaleDownMult; }
    float FallZ() const { return _fallZ; }
    float FallZTime() const { return _fallZTime; }
};

// The number lessons' settings assets, reached through Inst(); a missing one reads as zero times.
class NumberSettings : public LessonTemplate::SceneSingleton<NumberSettings> {
public:
    std::shared_ptr<ObjectSettings> Object;
    std::shared_ptr<BigNumberSettings> BigNum;
    std::shared_ptr<MediumNumberSettings> MediumNum;
    std::shared_ptr<SmallNumberSettings> SmallNum;
    std::shared_ptr<CountedObjectSettings> CountedObj;

    template <class V>
    void Fields(V& v)
    {
        v("Object", Object)("BigNum", BigNum)("MediumNum", MediumNum)("SmallNum", SmallNum)("CountedObj", CountedObj);
    }

    // The caller names the asset by member pointer, as in Of(&NumberSettings::MediumNum). The
    // result refers into an asset that NumberSettings holds, so read it at once rather than keep
    // the reference.
    template <class T>
    static const T& Of(std::shared_ptr<T> NumberSettings::*member)
    {
        // Static because a reference to it is returned; a plain local would be gone by then. There
        // is one for each T.
        static const T none;
        auto* s = Inst();
        return s && s->*member ? *(s->*member) : none;
    }
};

} // namespace GameContents::IntroductionKit
