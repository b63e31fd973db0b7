#pragma once
#include "GameContents/kits/washing_kit/zones/AffectZonePart.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"

#include <vector>

namespace GameContents::WashingKit {

// The affect area of a held instrument: every frame it affects the zone parts it lies over.
class ZoneAffector : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    std::vector<engine::Ref<AffectZonePart>> _affectZoneList;
    // The five-tool animal's form: the walk reads the live list, its length at every step, so
    // parts that leave or join while it works are seen at once.
    bool _walkLiveList = false;

    template <class V>
    void Fields(V& v)
    {
        v("_walkLiveList", _walkLiveList);
    }

    void AffectAllZones();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Update() override { AffectAllZones(); }
};

} // namespace GameContents::WashingKit
