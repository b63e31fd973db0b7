#pragma once
#include "GameContents/kits/washing_kit/zones/AffectZoneMain.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace GameContents::WashingKit {

struct AffectZoneInfo {
    std::string name;
    engine::Ref<AffectZoneMain> affectZone;
    template <class V>
    void Fields(V& v)
    {
        v("name", name)("affectZone", affectZone);
    }
};

struct AffectZoneInfoGroup {
    std::string name;
    std::vector<AffectZoneInfo> affectZoneInfoList;
    template <class V>
    void Fields(V& v)
    {
        v("name", name)("affectZoneInfoList", affectZoneInfoList);
    }

    bool Contains(const AffectZoneMain* zone) const;
    // The zone whose name is `name`; none (logged) when the group has no such zone.
    AffectZoneMain* Find(const std::string& zoneName) const;
    // Names every zone after its info.
    void InitializeNames() const;
    bool AllFinished() const;
    AffectZoneMain* First() const;
};

} // namespace GameContents::WashingKit
