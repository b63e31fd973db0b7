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
};

// The data set used while a parent is signed in ("userdata.json"), with the upload cache.
struct ProfileData : Data {
    // The account whose new-label flags the set holds.
    std::string newLabeslAccoundUuid;
    // At most one entry per account.
    std::vector<CompleteDataCached> completeDataCache;
};

} // namespace Velmora
