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

// The folders directly under `top` (engine/, shell/) include one another one way only: answers one
// line per pair of them that include each other outside their tests, at the first include of the
// pair's first folder, naming one include back.
std::vector<std::string> CheckOneWayFolders(const std::filesystem::path& root, const std::string& top);

// What only the file layer may do to the disk: nothing in `folders` (the app's code; their tests
// and the test library aside) but the files of `layer` changes, makes or removes anything by path,
// with a std::filesystem call (permissions, remove, remove_all, rename, copy_file,
// create_directories...) or a raw system call (chmod, unlink, rename...); nor looks at anything
// by path with std::filesystem (exists, status, file_size, is_regular_file, directory_iterator...),
// but in the files of `shippedLooks`, which read only what the app ships (its resources and
// content) or the system's own files. The data folder is looked at through the layer (Files::Look,
// Files::List, Files::IsFile...), which follows no link beneath it. Answers one line per call:
// "file:line: calls NAME: why".
std::vector<std::string> CheckFileCalls(const std::filesystem::path& root, const std::vector<std::string>& folders,
                                        const std::vector<std::string>& layer, const std::vector<std::string>& shippedLooks);

// What the build writes: the units, one a line ("kit|module NAME FOLDER [ALLOWED...]"), the
// folders outside GameContents/ that must not include a module ("outside FOLDER..."), and the
// folders whose sub-folders include one another one way only ("oneway FOLDER..."), the folders
// of the app's code that reach the disk only through the file layer ("filecalls FOLDER..."), the
// file layer's own files ("filelayer FILE...") and the files that look by path only at what the
// app ships ("shippedlooks FILE...").
struct LayerManifest {
    std::vector<LayerUnit> units;
    std::vector<std::string> outsideFolders;
    std::vector<std::string> oneWayFolders;
    std::vector<std::string> fileCallFolders;
    std::vector<std::string> fileLayer;
    std::vector<std::string> shippedLooks;
};
LayerManifest ReadLayerManifest(const std::filesystem::path& manifest, std::string& error);

} // namespace Velmora::Tools
