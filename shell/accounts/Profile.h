#pragma once
#include "shell/accounts/PackGamesMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// Progress in one learning-path room.
struct Story {
    int id = 0;
    int completedGames = 0;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("completedGames", completedGames);
    }
    std::string ToString() const;
};

// A child profile of an account.
struct Profile {
    std::optional<std::string> uuid;
    std::optional<std::string> name;
    std::optional<std::string> birthdate;
    std::optional<std::string> avatar;
    int currentStoryId = 0;
    std::vector<Story> stories;
    std::optional<std::string> packGames; // completed games per room, compact JSON text
    std::optional<std::string> pushToken;

    template <class V>
    void Fields(V& v)
    {
        v("uuid", uuid)("name", name)("birthdate", birthdate)("avatar", avatar)("currentStoryId", currentStoryId)(
            "stories", stories)("packGames", packGames)("pushToken", pushToken);
    }
    std::string ToString() const;

    // The `packGames` text as a map: empty when there is no text; text that is not such a
    // map raises Json::ReadError.
    PackGamesMap PackGames() const;
    // Stores the map as compact JSON text.
    void SetPackGames(const PackGamesMap& map);
};

} // namespace Velmora
