#include "engine/platform/DataFile.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <string>

namespace engine::platform_detail {

std::optional<nlohmann::json> LoadDocument(const std::filesystem::path& path, std::string_view owner, bool quoteContent,
                                           bool* unreadable)
{
    if (unreadable) *unreadable = false;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !std::filesystem::is_symlink(path, ec)) return std::nullopt;
    // A folder in the file's place reads as nothing rather than failing: it cannot be read either.
    auto text = std::filesystem::is_directory(path, ec) ? std::nullopt : Files::Read(path);
    if (!text) {
        if (unreadable) {
            // Not damaged: what it holds may be fine once it can be read again.
            Log::Error(std::string(owner) + ": cannot read " + path.string() + "; it is left as it is");
            *unreadable = true;
        } else {
            Files::KeepAside(path, owner, "unreadable");
        }
        return std::nullopt;
    }
    if (!JsonDepthWithin(*text)) {
        Files::KeepAside(path, owner, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    try {
        auto doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) {
            Files::KeepAside(path, owner, "not a JSON object");
            return std::nullopt;
        }
        return doc;
    } catch (const nlohmann::json::exception& e) {
        Files::KeepAside(path, owner, quoteContent ? e.what() : "not valid JSON");
        return std::nullopt;
    }
}

std::string Dump(const nlohmann::json& document)
{
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine::platform_detail
