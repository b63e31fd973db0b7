/*
 * Holds the account's identity, token, child profiles and settings, each optional, so that an
 * absent member differs from an empty one.
 */
#pragma once
#include "shell/accounts/Profile.h"
#include "shell/accounts/UserSettingsData.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The payload of a successful sign-in or registration.
struct LoginRegisterResponse {
    std::optional<std::string> uuid;
    std::optional<std::string> email;
    std::optional<std::string> token;
    std::optional<std::vector<Profile>> profiles;
    std::optional<UserSettingsData> settings;

    // The calls are chained, so a visitor's call operator must return something callable in turn.
    template <class V>
    void Fields(V& v)
    {
        v("uuid", uuid)("email", email)("token", token)("profiles", profiles)("settings", settings);
    }
    std::string ToString() const;
};

} // namespace Velmora
