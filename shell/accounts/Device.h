#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Velmora {

// A device signed in to an account. Absent members are left out of the JSON.
struct Device {
    std::optional<std::string> uuid;
    std::optional<std::string> platform;
    std::optional<std::string> name;
    std::optional<std::string> appVersion;
    std::optional<std::string> appBuildNumber;
    std::int64_t lastActiveAt = 0; // Unix milliseconds, set by the server only
    std::optional<std::string> pushToken;

    template <class V>
    void Fields(V& v)
    {
        v("uuid", uuid)("platform", platform)("name", name)("appVersion", appVersion)("appBuildNumber", appBuildNumber)(
            "lastActiveAt", lastActiveAt)("pushToken", pushToken);
    }
    std::string ToString() const;
};

} // namespace Velmora
