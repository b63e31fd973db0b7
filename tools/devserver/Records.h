#pragma once
// The JSON of request bodies and answer records; a body of the wrong shape raises BadRequest.
#include "tools/devserver/Api.h"

#include <stdexcept>

namespace velmora::devserver {

struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reading a body: the body must be a JSON object; a member given with the wrong type is an error,
// a missing or null member reads as none.
class Body {
public:
    explicit Body(const std::string& text);
    // Read in place, not copied: the document outlives the Body.
    explicit Body(const Json& json);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    std::optional<std::string> Text(const char* key) const;
    std::string RequiredText(const char* key) const;
    std::optional<bool> Bool(const char* key) const;
    std::optional<int64_t> Int(const char* key) const;
    std::vector<std::string> TextList(const char* key) const;
    const Json* Member(const char* key) const;

private:
    Json _owned; // the text's document
    const Json* _json;
};

DeviceRow ReadDevice(const Json& json);
// One "@" with text on both sides, a "." after it, no blank or control byte, 254 bytes at most.
bool IsEmailAddress(const std::string& text);

Json DeviceJson(const DeviceRow& device);
Json DevicesJson(const std::vector<DeviceRow>& devices);
Json ProfileJson(const ProfileRow& profile);
Json ProfilesJson(const std::vector<ProfileRow>& profiles);
Json SettingsJson(const AccountRow& account);
// The data of a successful sign-in or registration.
Json LoginJson(const AccountRow& account, const std::string& token, const std::vector<ProfileRow>& profiles);

} // namespace velmora::devserver
