#pragma once
#include "GameContents/washing_kit/zones/AffectZonePart.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"

#include <vector>

namespace GameContents::WashingKit {

// The affect area of a held instrument: every frame it affects the zone parts it lies over.
class ZoneAffector : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    std::vector<engine::Ref<AffectZonePart>> _affectZoneList;

    template <class V>
    void Fields(V&)
    {
    }

    void AffectAllZones();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Update() override { AffectAllZones(); }
};

} // namespace GameContents::WashingKit
