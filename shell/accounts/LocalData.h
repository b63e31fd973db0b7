#pragma once
#include "shell/accounts/CompleteData.h"
#include "shell/accounts/Data.h"
#include "shell/accounts/Profile.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The data set used while no parent is signed in ("localdata.json"), with the device's copy of
// the child profiles and the record of progress made on this device.
struct LocalData : Data {
    std::string profileUuid;
    std::vector<Profile> profiles;
    CompleteData completeData;
    std::optional<Profile> onboardingLocalProfile;

    template <class V>
    void Fields(V& v)
    {
        v("CurrentStoryId", currentStoryId)("_completeData", completeData)("_currentRoomId", currentRoomId, Json::NoneIfEmpty)(
            "_onboardingLocalProfile", onboardingLocalProfile)("_profileUuid", profileUuid, Json::NoneIfEmpty)(
            "_profiles", profiles)("currentLearningRoomId", currentLearningRoomId, Json::NoneIfEmpty)("games", games)(
            "newLables", newLables)("tutorials", tutorials);
    }
};

} // namespace Velmora
