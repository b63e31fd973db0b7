/*
 * Names platforms as text and measures the free space of the drive that holds the working
 * directory. The space query takes the error-code forms of the filesystem calls, so a failure is
 * logged and becomes 0 instead of an exception.
 */
#include "apptoolkit/platform/Context.h"

#include "engine/core/Log.h"

#include <filesystem>

namespace PelloMi::Utils::Environment {

const char* ToString(Platforms platform)
{
    switch (platform) {
    case Platforms::Unknown: return "Unknown";
    case Platforms::Android: return "Android";
    case Platforms::iOS: return "iOS";
    case Platforms::Amazon: return "Amazon";
    }
    return "Unknown";
}

uint64_t DesktopStorageService::GetFreeSpaceSize()
{
    std::error_code ec;
    auto root = std::filesystem::current_path(ec).root_path();
    if (ec) {
        engine::Log::Error("Failed to get free space: " + ec.message());
        return 0;
    }
    if (root.empty()) return 0;
    auto info = std::filesystem::space(root, ec);
    // A failed query fills its fields with the largest unsigned value, so the error has to be
    // checked before available is read.
    if (ec) {
        engine::Log::Error("Failed to get free space: " + ec.message());
        return 0;
    }
    return info.available;
}

} // namespace PelloMi::Utils::Environment
