#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::tools {

struct PackOptions {
    std::filesystem::path contentDir;   // holds games.json and games/<gameId>/game.json
    std::filesystem::path serverDir;    // the content server folder to fill
    std::filesystem::path resourcesDir; // the app's packed resources: games.json and resources/
    std::vector<std::string> platforms{"Android", "StandaloneLinux64"};
};

// Packs every game of the content folder and the app's resources; false (with `error`) at
// the first problem.
bool PackContent(const PackOptions& options, std::string& error);

} // namespace velmora::tools
