#include "tools/devserver/RequestLog.h"

#include <strings.h>

#include <algorithm>

namespace velmora::devserver {
namespace {

const char* const kStripped = "-Stripped-";

// Logged bodies were read by ParseBounded, so the walk is as deep as MaxJsonDepth at most. A
// secret's name hides whatever it holds: a number, a list or an object is as secret as a text.
void MaskSecrets(Json& json)
{
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if (key == "password" || key == "newPassword" || key == "token" || key == "confirmationCode")
                value = kStripped;
            else
                MaskSecrets(value);
        }
    } else if (json.is_array()) {
        for (Json& item : json) MaskSecrets(item);
    }
}

// A body that does not read is shown by its size only: whatever it holds, secrets included, stays out.
std::string MaskedBody(const std::string& body, const Json& parsed)
{
    if (body.empty()) return body;
    if (parsed.is_discarded()) return "-Not JSON-";
    Json json = parsed;
    MaskSecrets(json);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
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

std::string RequestLog::Listed(const LoggedRequest& r, const Json& parsed)
{
    Json headers = Json::object();
    for (const auto& [name, value] : r.headers) headers[name] = MaskedHeader(name, value);
    // Masked whole before it is cut: a cut document would no longer read, and show its secrets.
    std::string body = MaskedBody(r.body, parsed);
    if (body.size() > ListedBodyBytes) body.resize(ListedBodyBytes);
    const Json entry = {{"method", r.method}, {"path", r.target}, {"headers", std::move(headers)},
        {"body", std::move(body)}, {"bodyBytes", r.body.size()}};
    return JsonText(entry); // logged requests may hold any bytes
}

size_t RequestLog::SizeOf(const Entry& entry)
{
    const LoggedRequest& r = entry.request;
    size_t size = r.method.size() + r.target.size() + r.body.size() + entry.listed.size();
    for (const auto& [name, value] : r.headers) size += name.size() + value.size();
    return size;
}

size_t RequestLog::SizeOf(const LoggedRequest& request) { return SizeOf(Entry{request, Listed(request, ParseBounded(request.body))}); }

void RequestLog::Add(LoggedRequest request)
{
    const Json parsed = ParseBounded(request.body);
    Add(std::move(request), parsed);
}

void RequestLog::Add(LoggedRequest request, const Json& parsed)
{
    std::string listed = Listed(request, parsed); // outside the lock
    std::lock_guard lock(_mutex);
    auto entry = std::make_shared<const Entry>(Entry{std::move(request), std::move(listed)});
    _bytes += SizeOf(*entry);
    _entries.push_back(std::move(entry));
    while (!_entries.empty() && (_entries.size() > Capacity || _bytes > CapacityBytes)) {
        _bytes -= SizeOf(*_entries.front());
        _entries.pop_front();
        ++_firstNumber;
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
    std::vector<LoggedRequest> out;
    out.reserve(_entries.size());
    for (const auto& entry : _entries) out.push_back(entry->request);
    return out;
}

void RequestLog::Clear()
{
    std::lock_guard lock(_mutex);
    _firstNumber += _entries.size();
    _entries.clear();
    _bytes = 0;
}

RequestLogPage RequestLog::Page(uint64_t from) const
{
    std::vector<std::shared_ptr<const Entry>> entries;
    uint64_t number = 0;
    {
        std::lock_guard lock(_mutex);
        number = std::max(from, _firstNumber);
        if (number - _firstNumber < _entries.size())
            entries.assign(_entries.begin() + ptrdiff_t(number - _firstNumber), _entries.end());
    }
    RequestLogPage page;
    page.json = "[";
    for (size_t i = 0; i < entries.size(); ++i, ++number) {
        if (i > 0 && page.json.size() >= PageBytes) {
            page.next = number;
            break;
        }
        const std::string& listed = entries[i]->listed; // an object: "{" and its members
        page.json += i > 0 ? ",{\"n\":" : "{\"n\":";
        page.json += std::to_string(number);
        page.json += ",";
        page.json.append(listed, 1, std::string::npos);
    }
    page.json += "]";
    return page;
}

} // namespace velmora::devserver
