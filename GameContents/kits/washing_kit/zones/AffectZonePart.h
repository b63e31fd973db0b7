#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameContents::WashingKit {

class AffectZoneMain;

// One piece of a drying or brushing zone: done once an instrument's affect area has stayed over
// it for `_totalAffectTime` seconds in total.
class AffectZonePart : public engine::Behaviour {
public:
    float _totalAffectTime = 1;
    engine::Ref<AffectZoneMain> _affectZoneMain;
    float _affectTimePassed = 0;
    bool _affectingCompleted = false;

    template <class V>
    void Fields(V& v)
    {
        v("_totalAffectTime", _totalAffectTime)("_affectZoneMain", _affectZoneMain);
    }

    float AffectPerc() const { return _totalAffectTime > 0 ? _affectTimePassed / _totalAffectTime : 1.0f; }
    // One frame of being affected.
    void Affect();
    void SetManager(AffectZoneMain* zone);
};

} // namespace GameContents::WashingKit
