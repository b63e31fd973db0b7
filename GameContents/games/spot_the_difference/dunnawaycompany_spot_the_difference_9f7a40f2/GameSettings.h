#pragma once
#include "GameContents/kits/drag_place_kit/GameSettings.h"
#include "GameContents/kits/drag_place_kit/Profession.h"

#include <vector>

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2 {

// The professions game's settings: the studio's voices and hint time, and one profession a
// round. Its wrong-place wobble is the wide one.
class GameSettings : public DragPlaceKit::GameSettingsBase {
public:
    GameSettings() { _wrongPlaceAngle = 20.0f; }

    std::vector<DragPlaceKit::Profession> _professions;

    template <class V>
    void Fields(V& v)
    {
        GameSettingsBase::Fields(v);
        v("_professions", _professions);
    }

    const std::vector<DragPlaceKit::Profession>& Professions() const { return _professions; }
};

} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2
