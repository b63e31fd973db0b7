#pragma once
#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace GameContents::QuillonCompany_introduction_d90d920c {

using Callback = std::function<void()>;

// How a hidden object fades in and out.
class ObjectSettings {
public:
    engine::Ease _fadeEase = engine::Ease::Unset;
    float _fadeOutTime = 0;
    engine::Ease _fadoutEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_fadeEase", _fadeEase)("_fadeOutTime", _fadeOutTime)("_fadoutEase", _fadoutEase);
    }
    engine::Ease FadeEase() const { return _fadeEase; }
    float FadeOutTime() const { return _fadeOutTime; }
    engine::Ease FadoutEase() const { return _fadoutEase; }
};

// The grow and the shrink of the space boxes.
class SpaceBoxSettings {
public:
    float _appearTime = 0;
    engine::Ease _appearEase = engine::Ease::Unset;
    engine::Ease _disappearEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_appearTime", _appearTime)("_appearEase", _appearEase)("_disappearEase", _disappearEase);
    }
    float AppearTime() const { return _appearTime; }
    engine::Ease AppearEase() const { return _appearEase; }
    engine::Ease DisappearEase() const { return _disappearEase; }
};

class SpaceCardSettings {
public:
    float _baseScale = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_baseScale", _baseScale);
    }
    float BaseScale() const { return _baseScale; }
};

// The module's settings assets; a missing one reads as zero times.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<ObjectSettings> Object;
    std::shared_ptr<SpaceBoxSettings> SpaceBox;
    std::shared_ptr<SpaceCardSettings> SpaceCard;

    template <class V>
    void Fields(V& v)
    {
        v("Object", Object)("SpaceBox", SpaceBox)("SpaceCard", SpaceCard);
    }

    static const ObjectSettings& ObjectOf();
    static const SpaceBoxSettings& SpaceBoxOf();
};

// What both lessons of the module share: the presenter's greeting flip, and the closing (the
// walk back to the centre, up to three closing voices, the last flip and the finish).
engine::Routine FirstFlip(engine::Ref<IntroductionKit::Character> character);
engine::Routine Closing(engine::Ref<IntroductionKit::Character> character,
                        std::shared_ptr<LessonTemplate::SoundsSpec> sounds);
// A voice the presenter talks to, waited for; `keepMegaphone` keeps the megaphone up into the next.
engine::Routine Talk(engine::Ref<IntroductionKit::Character> character, engine::AudioClipPtr clip,
                     bool keepMegaphone = false);

} // namespace GameContents::QuillonCompany_introduction_d90d920c
