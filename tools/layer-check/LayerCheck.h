#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Tools {

// One library of GameContents/ as the build declares it: a kit or a module, its folder (relative to
// the tree's root) and the folders of the kits it may include (its own, and those it depends on).
struct LayerUnit {
    enum class Kind { Kit, Module };
    Kind kind = Kind::Kit;
    std::string name;
    std::string folder;
    std::vector<std::string> allowedFolders;
};

// The rules the layers keep:
//  - a kit or a module includes from GameContents/ only its own folder and the kits it depends on
//    (so never a module, and a kit never a module);
//  - neither includes the shell or the app;
//  - nothing outside GameContents/ (the folders in `outsideFolders`) includes a module.
// Answers one line per broken rule: "file:line: includes \"path\": why".
std::vector<std::string> CheckLayers(const std::filesystem::path& root, const std::vector<LayerUnit>& units,
                                     const std::vector<std::string>& outsideFolders);

// What the build writes: the units, one a line ("kit|module NAME FOLDER [ALLOWED...]"), and the
// folders outside GameContents/ that must not include a module ("outside FOLDER...").
struct LayerManifest {
    std::vector<LayerUnit> units;
    std::vector<std::string> outsideFolders;
};
LayerManifest ReadLayerManifest(const std::filesystem::path& manifest, std::string& error);

} // namespace Velmora::Tools
