#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/tween/Ease.h"

namespace GameContents::QuillonCompany_math_adf56eaf {

// The times of a shelf word problem: the objects falling and dropping away, the shelf, the
// numbers sliding in, the pause between the two conditions and the count's reset.
class GameSettings {
public:
    float _objectsAppearDelay = 0;
    float _objectsDropDelay = 0;
    float _objectsDropStartDelay = 0;
    float _shelfAppearTime = 0;
    engine::Ease _shelfAppearEase = engine::Ease::Unset;
    float _nmAppearDelay = 0;
    float _conditionDelay = 0;
    float _countTrackerTimeOut = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_objectsAppearDelay", _objectsAppearDelay)("_objectsDropDelay", _objectsDropDelay)(
            "_objectsDropStartDelay", _objectsDropStartDelay)("_shelfAppearTime", _shelfAppearTime)(
            "_shelfAppearEase", _shelfAppearEase)("_nmAppearDelay", _nmAppearDelay)("_conditionDelay", _conditionDelay)(
            "_countTrackerTimeOut", _countTrackerTimeOut);
    }

    float ObjectsAppearDelay() const { return _objectsAppearDelay; }
    float ObjectsDropDelay() const { return _objectsDropDelay; }
    float ObjectsDropStartDelay() const { return _objectsDropStartDelay; }
    float ShelfAppearTime() const { return _shelfAppearTime; }
    engine::Ease ShelfAppearEase() const { return _shelfAppearEase; }
    float NmAppearDelay() const { return _nmAppearDelay; }
    float ConditionDelay() const { return _conditionDelay; }
    float CountTrackerTimeOut() const { return _countTrackerTimeOut; }
};

using Settings = MathKit::SettingsWithGame<GameSettings>;

} // namespace GameContents::QuillonCompany_math_adf56eaf
