#include "tools/devserver/RequestLog.h"

#include <strings.h>

namespace velmora::devserver {
namespace {

const char* const kStripped = "-Stripped-";

// Logged bodies were read by ParseBounded, so the walk is as deep as MaxJsonDepth at most.
void MaskSecrets(Json& json)
{
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if ((key == "password" || key == "newPassword" || key == "token" || key == "confirmationCode") && value.is_string())
                value = kStripped;
            else
                MaskSecrets(value);
        }
    } else if (json.is_array()) {
        for (Json& item : json) MaskSecrets(item);
    }
}

std::string MaskedBody(const std::string& body)
{
    Json json = ParseBounded(body);
    if (json.is_discarded()) return body;
    MaskSecrets(json);
    return json.dump();
}

std::string MaskedHeader(const std::string& name, const std::string& value)
{
    if (strcasecmp(name.c_str(), "Authorization") != 0) return value;
    // A scheme with nothing behind it ("Bearer ", which arrives trimmed) shows as it is: it holds no secret.
    if (value.empty() || strcasecmp(value.c_str(), "Bearer") == 0) return value;
    size_t space = value.find(' ');
    if (space == std::string::npos) return kStripped;
    return space + 1 < value.size() ? value.substr(0, space + 1) + kStripped : value;
}

} // namespace

size_t RequestLog::SizeOf(const LoggedRequest& request)
{
    size_t size = request.method.size() + request.target.size() + request.body.size();
    for (const auto& [name, value] : request.headers) size += name.size() + value.size();
    return size;
}

void RequestLog::Add(LoggedRequest request)
{
    std::lock_guard lock(_mutex);
    _bytes += SizeOf(request);
    _entries.push_back(std::move(request));
    while (!_entries.empty() && (_entries.size() > Capacity || _bytes > CapacityBytes)) {
        _bytes -= SizeOf(_entries.front());
        _entries.pop_front();
    }
}

size_t RequestLog::Bytes() const
{
    std::lock_guard lock(_mutex);
    return _bytes;
}

std::vector<LoggedRequest> RequestLog::Entries() const
{
    std::lock_guard lock(_mutex);
    return {_entries.begin(), _entries.end()};
}

void RequestLog::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
    _bytes = 0;
}

Json RequestLog::Masked() const
{
    Json out = Json::array();
    for (const LoggedRequest& r : Entries()) {
        Json headers = Json::object();
        for (const auto& [name, value] : r.headers) headers[name] = MaskedHeader(name, value);
        out.push_back({{"method", r.method}, {"path", r.target}, {"headers", headers}, {"body", MaskedBody(r.body)}});
    }
    return out;
}

} // namespace velmora::devserver
