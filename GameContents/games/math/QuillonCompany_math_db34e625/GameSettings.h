#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/lesson/EquationTimings.h"

namespace GameContents::QuillonCompany_math_db34e625 {

// The lesson's times and eases, and the pause before the next level is built.
class GameSettings : public MathKit::EquationTimings {
public:
    float _waitBeforeNextLevel = 0;

    template <class V>
    void Fields(V& v)
    {
        EquationTimings::Fields(v);
        v("_waitBeforeNextLevel", _waitBeforeNextLevel);
    }

    float WaitBeforeNextLevel() const { return _waitBeforeNextLevel; }
};

using Settings = MathKit::SettingsWithGame<GameSettings>;

} // namespace GameContents::QuillonCompany_math_db34e625
