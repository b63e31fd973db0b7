#pragma once
#include "shell/accounts/Profile.h"

namespace Velmora {

// The child profiles of the device or account.
class IUserProfilesService {
public:
    virtual ~IUserProfilesService() = default;
    // The selected child profile, or null.
    virtual const Profile* Current() const = 0;
};

} // namespace Velmora
