#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

struct StoryData {
    int id = 0;
    int completedGames = 0;
};

// A game completion waiting to be uploaded.
struct CompleteData {
    std::optional<std::string> profileUUID;
    std::optional<std::vector<std::string>> games;
    std::optional<std::vector<StoryData>> stories;
    int currentStoryId = 0;
    std::optional<std::string> packGames;
};

} // namespace Velmora
