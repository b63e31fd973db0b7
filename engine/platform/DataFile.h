#pragma once
// Helpers shared by the platform services that keep a JSON file of their own in the
// persistent data folder. Internal to engine_platform.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::platform_detail {

// The file's JSON document. A missing file gives nothing quietly; an unreadable or damaged
// one is logged, moved aside as "<name>.damaged-<n>" so nothing overwrites it, and gives
// nothing. `owner` names the service in the log lines. For a file of secrets, `quoteContent`
// false keeps the parser's message (which quotes what it read) out of the log.
// A file that exists but cannot be read (permissions) is only reported and left where it is;
// `unreadable` (when given) tells the caller so, which then must not write over it.
std::optional<nlohmann::json> LoadDocument(const std::filesystem::path& path, std::string_view owner,
                                           bool quoteContent = true, bool* unreadable = nullptr);

// The document as text; text that is not valid UTF-8 is replaced rather than thrown on.
std::string Dump(const nlohmann::json& document);

} // namespace engine::platform_detail
