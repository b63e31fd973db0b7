/*
 * Answers questions about a named list of zones: membership, lookup by name, the first entry and
 * whether all are done. Find compares the zone's own myName, not the entry's name, so the entry
 * names are certain to match only after InitializeNames has copied them over.
 */
#include "GameContents/kits/washing_kit/zones/AffectZoneInfo.h"

#include "engine/core/Log.h"

namespace GameContents::WashingKit {

bool AffectZoneInfoGroup::Contains(const AffectZoneMain* zone) const
{
    for (const auto& info : affectZoneInfoList)
        if (info.affectZone.Get() == zone) return true;
    return false;
}

AffectZoneMain* AffectZoneInfoGroup::Find(const std::string& zoneName) const
{
    for (const auto& info : affectZoneInfoList)
        if (info.affectZone && info.affectZone->myName == zoneName) return info.affectZone.Get();
    engine::Log::Error("AffectZoneInfoGroup: no zone named \"" + zoneName + "\"");
    return nullptr;
}

void AffectZoneInfoGroup::InitializeNames() const
{
    for (const auto& info : affectZoneInfoList)
        if (info.affectZone) info.affectZone->myName = info.name;
}

// An empty reference counts as unfinished, so one unfilled entry holds the result at false; an
// empty list is finished at once.
bool AffectZoneInfoGroup::AllFinished() const
{
    for (const auto& info : affectZoneInfoList)
        if (!info.affectZone || !info.affectZone->Finished()) return false;
    return true;
}

AffectZoneMain* AffectZoneInfoGroup::First() const
{
    return affectZoneInfoList.empty() ? nullptr : affectZoneInfoList.front().affectZone.Get();
}

} // namespace GameContents::WashingKit
