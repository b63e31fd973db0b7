#include "tools/devserver/Records.h"

namespace velmora::devserver {

Body::Body(const std::string& text) : _owned(ParseBounded(text)), _json(&_owned)
{
    if (_json->is_discarded() || !_json->is_object()) throw BadRequest("Expected a JSON object");
}

Body::Body(const Json& json) : _json(&json)
{
    if (_json->is_discarded() || !_json->is_object()) throw BadRequest("Expected a JSON object");
}

const Json* Body::Member(const char* key) const
{
    auto it = _json->find(key);
    if (it == _json->end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<std::string> Body::Text(const char* key) const
{
    const Json* m = Member(key);
    if (!m) return std::nullopt;
    if (!m->is_string()) throw BadRequest(std::string("\"") + key + "\" must be text");
    return m->get<std::string>();
}

std::string Body::RequiredText(const char* key) const
{
    std::optional<std::string> text = Text(key);
    if (!text) throw BadRequest(std::string("\"") + key + "\" is required");
    return *text;
}

std::optional<bool> Body::Bool(const char* key) const
{
    const Json* m = Member(key);
    if (!m) return std::nullopt;
    if (!m->is_boolean()) throw BadRequest(std::string("\"") + key + "\" must be true or false");
    return m->get<bool>();
}

std::optional<int64_t> Body::Int(const char* key) const
{
    const Json* m = Member(key);
    if (!m) return std::nullopt;
    if (!m->is_number_integer()) throw BadRequest(std::string("\"") + key + "\" must be a whole number");
    return m->get<int64_t>();
}

std::vector<std::string> Body::TextList(const char* key) const
{
    const Json* m = Member(key);
    std::vector<std::string> out;
    if (!m) return out;
    if (!m->is_array()) throw BadRequest(std::string("\"") + key + "\" must be a list of texts");
    for (const Json& item : *m) {
        if (!item.is_string()) throw BadRequest(std::string("\"") + key + "\" must be a list of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

DeviceRow ReadDevice(const Json& json)
{
    if (!json.is_object()) throw BadRequest("\"device\" must be an object");
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = json.find(key);
        if (it == json.end() || it->is_null()) return std::nullopt;
        if (!it->is_string()) throw BadRequest(std::string("\"device.") + key + "\" must be text");
        return it->get<std::string>();
    };
    DeviceRow d;
    std::optional<std::string> uuid = text("uuid");
    if (!uuid || uuid->empty()) throw BadRequest("\"device.uuid\" is required");
    d.uuid = *uuid;
    d.platform = text("platform");
    d.name = text("name");
    d.appVersion = text("appVersion");
    d.appBuildNumber = text("appBuildNumber");
    d.pushToken = text("pushToken");
    return d;
}

bool IsEmailAddress(const std::string& text)
{
    // The longest address mail can carry.
    constexpr size_t kLongestAddress = 254;
    if (text.size() > kLongestAddress) return false;
    size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= text.size()) return false;
    if (text.find('@', at + 1) != std::string::npos) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return text.find('.', at) != std::string::npos;
}

namespace {
void PutText(Json& json, const char* key, const std::optional<std::string>& value)
{
    if (value) json[key] = *value;
}

template <class Row>
Json ListJson(const std::vector<Row>& rows, Json (*write)(const Row&))
{
    Json out = Json::array();
    for (const Row& row : rows) out.push_back(write(row));
    return out;
}
} // namespace

Json DeviceJson(const DeviceRow& d)
{
    Json json = {{"uuid", d.uuid}};
    PutText(json, "platform", d.platform);
    PutText(json, "name", d.name);
    PutText(json, "appVersion", d.appVersion);
    PutText(json, "appBuildNumber", d.appBuildNumber);
    json["lastActiveAt"] = d.lastActiveAt;
    PutText(json, "pushToken", d.pushToken);
    return json;
}

Json DevicesJson(const std::vector<DeviceRow>& devices)
{
    return ListJson(devices, DeviceJson);
}

Json ProfileJson(const ProfileRow& p)
{
    Json json = {{"uuid", p.uuid}};
    PutText(json, "name", p.name);
    PutText(json, "birthdate", p.birthdate);
    PutText(json, "avatar", p.avatar);
    json["currentStoryId"] = p.currentStoryId;
    json["stories"] = ParseBounded(p.stories);
    if (!json["stories"].is_array()) json["stories"] = Json::array();
    PutText(json, "packGames", p.packGames);
    PutText(json, "pushToken", p.pushToken);
    return json;
}

Json ProfilesJson(const std::vector<ProfileRow>& profiles)
{
    return ListJson(profiles, ProfileJson);
}

Json SettingsJson(const AccountRow& a)
{
    return {{"emailNewsletterEnabled", a.newsletter}, {"pushNotificationsEnabled", a.pushNotifications}};
}

Json LoginJson(const AccountRow& a, const std::string& token, const std::vector<ProfileRow>& profiles)
{
    return {{"uuid", a.uuid}, {"email", a.email}, {"token", token}, {"profiles", ProfilesJson(profiles)},
        {"settings", SettingsJson(a)}};
}

} // namespace velmora::devserver
