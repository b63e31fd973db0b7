#include "apptoolkit/legacy/ClearCache.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Log.h"
#include "engine/net/BundleCache.h"

#include <filesystem>
#include <vector>

namespace KernUtils {

void ClearCache::OnButtonClicked()
{
    engine::BundleCache::ClearCache();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = engine::Application::PersistentDataPath();
    // A file still being written would come back after it is deleted.
    engine::BackgroundWrites::WaitUnder(folder);
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    for (const auto& entry : entries) {
        std::error_code removeError;
        fs::remove_all(entry, removeError);
        if (removeError) engine::Log::Warning("ClearCache: cannot delete " + entry.string() + ": " + removeError.message());
    }
}

} // namespace KernUtils
