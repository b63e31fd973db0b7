#pragma once
#include "shell/accounts/PackGamesMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

struct StoryData {
    int id = 0;
    int completedGames = 0;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("completedGames", completedGames);
    }
    std::string ToString() const;
};

// A game completion waiting to be uploaded.
struct CompleteData {
    std::optional<std::string> profileUUID;
    std::optional<std::vector<std::string>> games;
    std::optional<std::vector<StoryData>> stories;
    int currentStoryId = 0;
    std::optional<std::string> packGames;

    template <class V>
    void Fields(V& v)
    {
        v("profileUUID", profileUUID)("games", games)("stories", stories)("currentStoryId", currentStoryId)(
            "packGames", packGames);
    }
    std::string ToString() const;

    // The `packGames` text as a map; never fails: no text or unreadable text gives an empty map.
    PackGamesMap PackGames() const;
    // Stores the map as compact JSON text.
    void SetPackGames(const PackGamesMap& map);
};

} // namespace Velmora
