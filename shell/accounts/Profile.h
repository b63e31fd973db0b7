#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// Progress in one learning-path room.
struct Story {
    int id = 0;
    int completedGames = 0;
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
};

} // namespace Velmora
