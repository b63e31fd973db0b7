#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/lesson/EquationTimings.h"

#include "engine/tween/Ease.h"

namespace GameContents::QuillonCompany_math_fdc67f9d {

// The lesson's times: the fade-in of the task cards. The equation lessons' timings ride along
// unread, as the asset carries them.
class GameSettings : public MathKit::EquationTimings {
public:
    float _cardFadeDelay = 0;
    float _cardFadeTime = 0;
    engine::Ease _fadeEase = engine::Ease::Unset;
    float _waitBeforeNextLevel = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_cardFadeDelay", _cardFadeDelay)("_cardFadeTime", _cardFadeTime)("_fadeEase", _fadeEase);
        EquationTimings::Fields(v);
        v("_waitBeforeNextLevel", _waitBeforeNextLevel);
    }

    float CardFadeDelay() const { return _cardFadeDelay; }
    float CardFadeTime() const { return _cardFadeTime; }
    engine::Ease FadeEase() const { return _fadeEase; }
    float WaitBeforeNextLevel() const { return _waitBeforeNextLevel; }
};

using Settings = MathKit::SettingsWithGame<GameSettings>;

} // namespace GameContents::QuillonCompany_math_fdc67f9d
