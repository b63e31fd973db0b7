/*
 * Keeps one account's uuid, email, token and settings as plain fields that other code sets and
 * reads. The setters store what they are given as it is, and IsLoggedIn works its answer out from
 * the token and uuid at each call, so there is no separate signed-in flag to keep in step.
 */
#pragma once
#include "shell/userdata/IUserAccountService.h"

#include "engine/di/Deps.h"

namespace Velmora::Authorization {

// The signed-in parent's account, in memory only; the token survives restarts through the
// key-value store's "AuthToken" entry, which the sign-in path keeps.
class UserAccountService final : public IUserAccountService {
public:
    using Interfaces = engine::di::Contracts<IUserAccountService>;

    // The getters hand out references to the fields, so a later setter or LogOut changes what a
    // held reference shows.
    const std::optional<std::string>& UUID() const override { return _uuid; }
    const std::optional<std::string>& Email() const override { return _email; }
    const std::optional<std::string>& AuthToken() const override { return _authToken; }
    const UserSettingsData& UserSettings() const override { return _userSettings; }
    bool IsLoggedIn() const override;
    void SetUUID(std::optional<std::string> uuid) override { _uuid = std::move(uuid); }
    void SetEmail(std::optional<std::string> email) override { _email = std::move(email); }
    void SetAuthToken(std::optional<std::string> authToken) override { _authToken = std::move(authToken); }
    void SetUserSettings(UserSettingsData userSettings) override { _userSettings = userSettings; }
    void LogOut() override;

private:
    std::optional<std::string> _uuid;
    std::optional<std::string> _email;
    std::optional<std::string> _authToken;
    UserSettingsData _userSettings;
};

} // namespace Velmora::Authorization
