/*
 * Feeds the packed translation tables to the shared localisation instance.
 */
#include "shell/startup/PackedTexts.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"

#include <filesystem>

namespace Velmora {

int PackedTexts::Load()
{
    const auto folder = engine::Resources::RootPath() / "Localization";
    // With an error code the check does not throw, so an unreadable path is handled like a missing
    // folder.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        engine::Log::Error("PackedTexts: no texts are packed at " + folder.string() + "; keys show as they are");
        return 0;
    }
    return engine::Localization::Instance().LoadFolder(folder);
}

} // namespace Velmora
