/*
 * Keeps a list of the zone parts that overlap this trigger and gives them an affecting step every
 * frame. The trigger callbacks add and remove entries, and Update walks the list through
 * AffectAllZones.
 */
#include "GameContents/kits/washing_kit/zones/ZoneAffector.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace GameContents::WashingKit {

void ZoneAffector::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (auto* part = other->GetSceneObject()->GetComponent<AffectZonePart>()) _affectZoneList.emplace_back(part);
}

void ZoneAffector::OnTriggerExit2D(engine::Collider2D* other)
{
    auto* part = other->GetSceneObject()->GetComponent<AffectZonePart>();
    if (!part) return;
    // Takes out one entry only: a part that entered through two colliders is listed twice and
    // stays until both have left.
    auto it = std::find_if(_affectZoneList.begin(), _affectZoneList.end(),
                           [part](const engine::Ref<AffectZonePart>& p) { return p.Get() == part; });
    if (it != _affectZoneList.end()) _affectZoneList.erase(it);
}

void ZoneAffector::AffectAllZones()
{
    if (_walkLiveList) {
        for (std::size_t i = 0; i < _affectZoneList.size(); ++i) {
            // Copied out of the vector, because Affect may lead to entries being added or erased,
            // which would leave a reference into it dangling.
            engine::Ref<AffectZonePart> part = _affectZoneList[i];
            if (part) part->Affect();
        }
        return;
    }
    // A copy: finishing a part can switch zones off and so change the list under the walk.
    auto parts = _affectZoneList;
    for (auto& part : parts)
        if (part) part->Affect();
}

} // namespace GameContents::WashingKit
