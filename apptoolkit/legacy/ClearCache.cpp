#include "apptoolkit/legacy/ClearCache.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/BundleCache.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace KernUtils {

void ClearCache::OnButtonClicked()
{
    engine::BundleCache::ClearCache();
    namespace fs = std::filesystem;
    const fs::path folder = engine::Application::PersistentDataPath();
    // A file still being written would come back after it is deleted.
    engine::BackgroundWrites::WaitUnder(folder);
    // Each through the file layer: a link there goes itself, never what it leads to.
    for (const auto& name : engine::Files::Names(folder)) {
        const auto entry = folder / name;
        if (!engine::Files::Remove(entry, "ClearCache"))
            engine::Log::Warning("ClearCache: cannot delete " + entry.string() + ": " + std::strerror(errno));
    }
}

} // namespace KernUtils
