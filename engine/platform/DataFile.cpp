#include "engine/platform/DataFile.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <string>

namespace engine::platform_detail {

std::optional<nlohmann::json> LoadDocument(const std::filesystem::path& path, std::string_view owner, bool quoteContent,
                                           bool* unreadable, std::size_t cap)
{
    if (unreadable) *unreadable = false;
    auto stored = Files::ReadStored(path, cap, owner);
    if (stored.outcome == Files::StoredText::Outcome::Missing || stored.outcome == Files::StoredText::Outcome::Refused)
        return std::nullopt;
    std::optional<std::string> text;
    if (stored.IsRead()) text = std::move(stored.text);
    if (!text) {
        // Not damaged: what it holds may be fine once it can be read again.
        Log::Error(std::string(owner) + ": cannot read " + path.string() +
                   "; it is left as it is and this run's changes are kept in memory only");
        if (unreadable) *unreadable = true;
        return std::nullopt;
    }
    std::string why;
    auto doc = ParseDocument(*text, &why, quoteContent);
    if (!doc) Files::KeepAside(path, owner, why);
    return doc;
}

std::optional<nlohmann::json> ParseDocument(std::string_view text, std::string* why, bool quoteContent)
{
    auto refuse = [&](std::string reason) -> std::optional<nlohmann::json> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!JsonDepthWithin(text)) return refuse("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    if (HasNulByte(text)) return refuse("holds a NUL byte");
    try {
        auto doc = nlohmann::json::parse(text);
        if (!doc.is_object()) return refuse("not a JSON object");
        return doc;
    } catch (const nlohmann::json::exception& e) {
        return refuse(quoteContent ? e.what() : "not valid JSON");
    }
}

std::string Dump(const nlohmann::json& document)
{
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine::platform_detail
