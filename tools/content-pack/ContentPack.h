#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::tools {

// contentDir also holds main/catalog.json: the app's main content catalog and its bundles.
struct PackOptions {
    std::filesystem::path contentDir;   // holds games.json and games/<gameId>/game.json
    std::filesystem::path serverDir;    // the content server folder to fill
    std::filesystem::path resourcesDir; // the app's packed resources: games.json and resources/
    // The streaming-assets folder that receives the main content catalog ("aa/catalog.json");
    // empty: "content" beside the resources folder.
    std::filesystem::path streamingDir = {};
    // Receives content/maker/ (the maker's service documents and pictures); empty: "maker"
    // beside the content server folder.
    std::filesystem::path makerDir = {};
    // Receives the record of every listed game's icon: {"icons": {"<gameId>": {"title", "page",
    // "picture", "reason", "fallback", "passedOver"}}}, the reason "title: <word>", "art: <file>",
    // "icon: <file>" (its own) or what else chose it, the fallback and the passed-over pictures as
    // IconChoice has them; empty: "icon-choices.json" beside the content server folder.
    std::filesystem::path iconRecord = {};
    std::vector<std::string> platforms{"Android", "StandaloneLinux64"};
    // Threads that pack side by side; 0: one per core the process may use.
    unsigned threads = 0;
};

// Packs every game of the content folder and the app's resources; false (with `error`) at
// the first problem.
bool PackContent(const PackOptions& options, std::string& error);

} // namespace velmora::tools
