#pragma once
#include <map>
#include <optional>
#include <string>

namespace Velmora {

// The bundles of a downloaded video game: its own scene bundle and the shared one.
struct DownloadsGamesInfo {
    std::string bundleNameGame;
    std::string bundleNameCommon;

    template <class V>
    void Fields(V& v)
    {
        v("bundleNameGame", bundleNameGame)("bundleNameCommon", bundleNameCommon);
    }
};

// The downloaded video games by id, kept in the key-value store under "DownloadsGames".
struct DownloadsGamesData {
    static constexpr const char* StorageKey = "DownloadsGames";

    std::map<std::string, DownloadsGamesInfo> data;

    template <class V>
    void Fields(V& v)
    {
        v("data", data);
    }

    // {"data": {"<id>": {"bundleNameGame": ..., "bundleNameCommon": ...}}}, in the one JSON
    // form of the stored values (indented).
    std::string ToJson() const;
    // Nothing for text that is not such a record.
    static std::optional<DownloadsGamesData> FromJson(const std::string& json);
};

} // namespace Velmora
