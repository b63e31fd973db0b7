#include "shell/catalogue/DownloadsGamesData.h"

#include <nlohmann/json.hpp>

namespace Velmora {

std::string DownloadsGamesData::ToJson() const
{
    nlohmann::json games = nlohmann::json::object();
    for (const auto& [id, info] : data)
        games[id] = {{"bundleNameGame", info.bundleNameGame}, {"bundleNameCommon", info.bundleNameCommon}};
    return nlohmann::json{{"data", games}}.dump();
}

std::optional<DownloadsGamesData> DownloadsGamesData::FromJson(const std::string& json)
{
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    DownloadsGamesData record;
    auto games = document.find("data");
    if (games == document.end() || games->is_null()) return record;
    if (!games->is_object()) return std::nullopt;
    for (const auto& [id, info] : games->items()) {
        if (!info.is_object()) return std::nullopt;
        record.data[id] = {info.value("bundleNameGame", std::string()), info.value("bundleNameCommon", std::string())};
    }
    return record;
}

} // namespace Velmora
