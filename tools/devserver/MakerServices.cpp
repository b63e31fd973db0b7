#include "tools/devserver/MakerServices.h"

#include <charconv>

namespace velmora::devserver {
namespace {

MakerAnswer Reply(int status, const Json& body) { return {status, JsonText(body)}; }

MakerAnswer Malformed(const std::string& why) { return Reply(422, {{"error", why}}); }

bool IsText(const Json& document, const char* member) { return document.contains(member) && document[member].is_string(); }

bool ParseWhole(std::string_view text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

} // namespace

std::string MakerServices::RouteOf(const std::string& method, const std::string& rawPath)
{
    if (method != "POST") return {};
    for (const char* route : {EventsPath, AttributionPath, VersionPath})
        if (rawPath == std::string("/") + route) return route;
    return {};
}

MakerAnswer MakerServices::Serve(const std::string& route, const Json& document)
{
    if (route == EventsPath) return PostEvent(document);
    if (route == AttributionPath) return PostAttribution(document);
    if (route == VersionPath) return CheckVersion(document);
    return Reply(404, {{"error", "not found"}});
}

MakerAnswer MakerServices::PostEvent(const Json& document)
{
    if (!document.is_object() || !IsText(document, "event_type") || !IsText(document, "vendor_id") ||
        !document.contains("timestamp") || !document["timestamp"].is_number_integer())
        return Malformed("an event needs \"event_type\", \"vendor_id\" and an integer \"timestamp\"");
    std::string text = JsonText(document);
    std::lock_guard lock(_mutex);
    _eventBytes += text.size();
    _events.push_back(std::move(text));
    while (!_events.empty() && (_events.size() > MaxEvents || _eventBytes > MaxEventBytes)) {
        _eventBytes -= _events.front().size();
        _events.pop_front();
    }
    return Reply(200, {{"status", "ok"}});
}

MakerAnswer MakerServices::PostAttribution(const Json& document)
{
    if (!document.is_object() || !IsText(document, "attributionToken") || !IsText(document, "vendorID") ||
        !IsText(document, "bundleID"))
        return Malformed("the record needs \"attributionToken\", \"vendorID\" and \"bundleID\" texts");
    if (document["attributionToken"].get<std::string>().empty()) return {400, {}};
    return Reply(200, {{"attribution", true}});
}

MakerAnswer MakerServices::CheckVersion(const Json& document) const
{
    if (!document.is_object() || !IsText(document, "platform") || !IsText(document, "app_id"))
        return Malformed("the check needs \"platform\" and \"app_id\" texts");
    auto version = [](int build) { return Json{{"display", std::to_string(build)}, {"build", std::to_string(build)}}; };
    return Reply(200, {{"minimumRequired", version(_settings.minimumBuild)}, {"latest", version(_settings.latestBuild)}});
}

std::string MakerServices::Events() const
{
    std::lock_guard lock(_mutex);
    std::string out = "[";
    out.reserve(_eventBytes + _events.size() + 2);
    for (const std::string& event : _events) {
        if (out.size() > 1) out += ',';
        out += event;
    }
    return out + "]";
}

void MakerServices::ClearEvents()
{
    std::lock_guard lock(_mutex);
    _events.clear();
    _eventBytes = 0;
}

bool ParseAppVersions(const std::string& text, MakerSettings& settings)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    MakerSettings parsed;
    if (!ParseWhole(std::string_view(text).substr(0, comma), parsed.minimumBuild) ||
        !ParseWhole(std::string_view(text).substr(comma + 1), parsed.latestBuild))
        return false;
    settings = parsed;
    return true;
}

} // namespace velmora::devserver
