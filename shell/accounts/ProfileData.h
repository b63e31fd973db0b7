#pragma once
#include "shell/accounts/CompleteData.h"
#include "shell/accounts/Data.h"

#include <string>
#include <vector>

namespace Velmora {

// A completion of one account that the server has not accepted yet.
struct CompleteDataCached {
    std::string accountUUID;
    CompleteData data;

    template <class V>
    void Fields(V& v)
    {
        v("accountUUID", accountUUID, Json::NoneIfEmpty)("data", data);
    }
};

// The data set used while a parent is signed in ("userdata.json"), with the upload cache.
struct ProfileData : Data {
    // The account whose new-label flags the set holds.
    std::string newLabeslAccoundUuid;
    // At most one entry per account.
    std::vector<CompleteDataCached> completeDataCache;

    template <class V>
    void Fields(V& v)
    {
        v("CompleteDataCache", completeDataCache)("CurrentStoryId", currentStoryId)(
            "NewLabeslAccoundUuid", newLabeslAccoundUuid, Json::NoneIfEmpty)("_currentRoomId", currentRoomId, Json::NoneIfEmpty)(
            "currentLearningRoomId", currentLearningRoomId, Json::NoneIfEmpty)("games", games)("newLables", newLables)(
            "tutorials", tutorials);
    }
};

} // namespace Velmora
