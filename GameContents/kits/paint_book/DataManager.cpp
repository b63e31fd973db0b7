#include "GameContents/kits/paint_book/DataManager.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace GameContents::PaintBook {

std::vector<std::string>& DataManager::cindralCaches()
{
    static std::vector<std::string> caches;
    return caches;
}

void GetCache::Scan(const std::string& prefix)
{
    namespace fs = std::filesystem;
    const std::string folder = engine::Application::PersistentDataPath().string() + "/";
    std::vector<std::string> found;
    for (auto& thing : engine::Files::List(folder)) {
        if (thing.kind != engine::Files::Looked::Kind::File || fs::path(thing.name).extension() != ".png") continue;
        found.push_back(std::move(thing.name));
    }
    std::sort(found.begin(), found.end()); // the same order on every file system
    // The colouring book names every picture it looks at, then each older one as it takes it.
    const bool namesEvery = prefix == kColoringPrefix;
    for (auto& name : found) {
        const std::string file = folder + name;
        if (namesEvery) engine::Log::Info("file: " + file);
        if (fs::path(name).stem().string().find(prefix) == std::string::npos) continue;
        engine::Log::Info("PNG file with 'drawing' name found: " + file);
        DataManager::cindralCaches().push_back(file);
    }
}

} // namespace GameContents::PaintBook
