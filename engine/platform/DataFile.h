#pragma once
// Helpers shared by the platform services that keep a JSON file of their own in the
// persistent data folder. Internal to engine_platform.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform_detail {

// The file's JSON document. A missing file gives nothing quietly; an unreadable or damaged
// one is logged, moved aside as "<name>.damaged-<n>" so nothing overwrites it, and gives
// nothing. `owner` names the service in the log lines. For a file of secrets, `quoteContent`
// false keeps the parser's message (which quotes what it read) out of the log.
// A file that exists but cannot be read (permissions) is only reported and left where it is;
// `unreadable` (when given) tells the caller so, which then keeps its changes in memory and
// must not write over it. What is no
// regular file, or holds more than `cap` bytes, is refused and kept aside (Files::ReadStored).
// A service's own document (a schedule, a few secrets) takes kilobytes.
inline constexpr std::size_t DocumentCap = std::size_t(4) << 20;
std::optional<nlohmann::json> LoadDocument(const std::filesystem::path& path, std::string_view owner,
                                           bool quoteContent = true, bool* unreadable = nullptr,
                                           std::size_t cap = DocumentCap);

// The rule LoadDocument reads a document's text by: its JSON object, or nothing with why
// (`quoteContent` as above). A temporary that may replace the file is judged by it too.
std::optional<nlohmann::json> ParseDocument(std::string_view text, std::string* why = nullptr, bool quoteContent = true);

// The document as text; text that is not valid UTF-8 is replaced rather than thrown on.
std::string Dump(const nlohmann::json& document);

} // namespace engine::platform_detail
