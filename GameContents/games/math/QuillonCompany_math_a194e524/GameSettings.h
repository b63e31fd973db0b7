#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/tween/Ease.h"

namespace GameContents::QuillonCompany_math_a194e524 {

// The moves of a groups word problem: the shelf rising with the answer box coming down, and
// each row group flying into its place.
class GameSettings {
public:
    float _actionObjectsAppearTime = 0;
    engine::Ease _actionObjectsAppearEase = engine::Ease::Unset;
    float _groupStillDropTime = 0;
    engine::Ease _groupStillDropEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_actionObjectsAppearTime", _actionObjectsAppearTime)("_actionObjectsAppearEase", _actionObjectsAppearEase)(
            "_groupStillDropTime", _groupStillDropTime)("_groupStillDropEase", _groupStillDropEase);
    }

    float ActionObjectsAppearTime() const { return _actionObjectsAppearTime; }
    engine::Ease ActionObjectsAppearEase() const { return _actionObjectsAppearEase; }
    float GroupStillDropTime() const { return _groupStillDropTime; }
    engine::Ease GroupStillDropEase() const { return _groupStillDropEase; }
};

using Settings = MathKit::SettingsWithGame<GameSettings>;

} // namespace GameContents::QuillonCompany_math_a194e524
