#pragma once
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>

namespace engine {

// Clips packed with the app, found by a path without extension ("sounds/menu-melody") under
// the resources root: "<root>/sounds/menu-melody.wav", then ".ogg". Loaded clips are kept, so a
// path loads once.
class AudioResources {
public:
    // Null (with a log line) when nothing is found or the path leaves the root.
    static AudioClipPtr Load(const std::string& path);
    // The folder searched; the packed resources' (Resources::RootPath()) until set.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // Forgets the loaded clips (and the set root when `resetRoot`).
    static void Clear(bool resetRoot = false);
};

} // namespace engine
