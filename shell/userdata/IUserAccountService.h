#pragma once
#include "shell/accounts/UserSettingsData.h"

#include <optional>
#include <string>

namespace Velmora {

// The signed-in parent's account, in memory only.
class IUserAccountService {
public:
    virtual ~IUserAccountService() = default;
    virtual const std::optional<std::string>& UUID() const = 0;
    virtual const std::optional<std::string>& Email() const = 0;
    virtual const std::optional<std::string>& AuthToken() const = 0;
    virtual const UserSettingsData& UserSettings() const = 0;
    // Both the token and the uuid hold text that is not blank.
    virtual bool IsLoggedIn() const = 0;
    virtual void SetUUID(std::optional<std::string> uuid) = 0;
    virtual void SetEmail(std::optional<std::string> email) = 0;
    virtual void SetAuthToken(std::optional<std::string> authToken) = 0;
    virtual void SetUserSettings(UserSettingsData userSettings) = 0;
    // Empties the uuid, e-mail and token; the settings stay.
    virtual void LogOut() = 0;
};

} // namespace Velmora
