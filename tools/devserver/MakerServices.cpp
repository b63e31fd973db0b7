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

MakerAnswer MakerServices::Serve(const std::string& route, const std::string& body)
{
    if (route == EventsPath) return PostEvent(body);
    if (route == AttributionPath) return PostAttribution(body);
    if (route == VersionPath) return CheckVersion(body);
    return Reply(404, {{"error", "not found"}});
}

MakerAnswer MakerServices::PostEvent(const std::string& body)
{
    Json document = ParseBounded(body);
    if (!document.is_object() || !IsText(document, "event_type") || !IsText(document, "vendor_id") ||
        !document.contains("timestamp") || !document["timestamp"].is_number_integer())
        return Malformed("an event needs \"event_type\", \"vendor_id\" and an integer \"timestamp\"");
    std::lock_guard lock(_mutex);
    _events.push_back(std::move(document));
    return Reply(200, {{"status", "ok"}});
}

MakerAnswer MakerServices::PostAttribution(const std::string& body)
{
    Json document = ParseBounded(body);
    if (!document.is_object() || !IsText(document, "attributionToken") || !IsText(document, "vendorID") ||
        !IsText(document, "bundleID"))
        return Malformed("the record needs \"attributionToken\", \"vendorID\" and \"bundleID\" texts");
    if (document["attributionToken"].get<std::string>().empty()) return {400, {}};
    return Reply(200, {{"attribution", true}});
}

MakerAnswer MakerServices::CheckVersion(const std::string& body) const
{
    Json document = ParseBounded(body);
    if (!document.is_object() || !IsText(document, "platform") || !IsText(document, "app_id"))
        return Malformed("the check needs \"platform\" and \"app_id\" texts");
    auto version = [](int build) { return Json{{"display", std::to_string(build)}, {"build", std::to_string(build)}}; };
    return Reply(200, {{"minimumRequired", version(_settings.minimumBuild)}, {"latest", version(_settings.latestBuild)}});
}

Json MakerServices::Events() const
{
    std::lock_guard lock(_mutex);
    return _events;
}

void MakerServices::ClearEvents()
{
    std::lock_guard lock(_mutex);
    _events = Json::array();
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
