#pragma once
#include <memory>

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora {

class AllGamesSettingsData;

// The older menu's all-games screens, laid out as the editor would: the pack grid with its age
// filter, the pack screen and the search screen.
struct AllGamesScenes {
    static constexpr const char* Grid = "AllGames";
    static constexpr const char* Pack = "AllGamesPack";
    static constexpr const char* Search = "AllGamesSearch";
    static constexpr const char* PackTile = "PackTile";
    static constexpr const char* SearchField = "SearchField";
    // What the empty search field shows.
    static constexpr const char* SearchHint = "Search games";
    // The packs' pictures among the packed resources, by pack id.
    static constexpr const char* PackIconFolder = "catalogue/allgames/icons/";

    static void Register(engine::Registry& registry);
    static void BuildGrid(engine::Scene& scene);
    static void BuildPack(engine::Scene& scene);
    static void BuildSearch(engine::Scene& scene);
    // The one shared record of the pack opened last.
    static const std::shared_ptr<AllGamesSettingsData>& SettingsData();
};

} // namespace Velmora
