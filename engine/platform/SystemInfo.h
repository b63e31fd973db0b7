#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the app may know of the device it runs on. On this machine the values come from the
// host (host name, the firmware's product name, uname and /etc/os-release, /proc/meminfo);
// tests may set the name and model. Values set belong to the current engine.
class SystemInfo {
public:
    // 32 lower-case hexadecimal digits, made once and kept in "device-id" in the persistent
    // data folder; a damaged file is logged, kept aside and replaced by a new id.
    static std::string DeviceUniqueIdentifier();
    static std::string DeviceName();
    static void SetDeviceName(std::string name);
    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);
    // "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))".
    static std::string OperatingSystem();
    // Main memory in megabytes; 0 when it cannot be read.
    static int SystemMemorySize();
    static int ProcessorCount();

    // Bytes available to this user on the file system that holds `path`; nothing (and the
    // reason in `error`) when it cannot be read.
    static std::optional<std::uint64_t> FreeDiskSpace(const std::filesystem::path& path, std::string* error = nullptr);

    // The "MemTotal" line of a /proc/meminfo text, in megabytes.
    static std::optional<int> ParseMemInfo(std::string_view text);

    static constexpr const char* DeviceIdFileName = "device-id";
};

} // namespace engine
