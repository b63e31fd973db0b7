/*
 * Answers questions about the machine from Linux sources, mostly with a fallback for when a source
 * is missing. The device name and model can be overridden, and those overrides live with the
 * cached device id in the state of the current engine, or in a detached one when there is no
 * engine. The device id is the one value written to disk: it is read from the persistent data
 * folder or made there, then served from memory.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <random>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

struct SystemInfoState {
    std::optional<std::string> name, model;
    std::filesystem::path idFolder;
    std::string id;
};

SystemInfoState g_detachedInfo;

SystemInfoState& InfoState()
{
    if (Engine::HasCurrent()) return Engine::Current().Service<SystemInfoState>();
    return g_detachedInfo;
}

std::string Trim(std::string text)
{
    // Takes unsigned char because std::isspace is undefined for negative values, which bytes above
    // 127 can be in a plain char.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse search points just past the last character that is not a space, so
    // only the tail is erased.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// Accepts exactly the form NewDeviceId makes. Change the two together, or a freshly stored id
// would be rejected and replaced on the next run.
bool IsDeviceId(const std::string& id)
{
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewDeviceId()
{
    std::random_device device;
    static const char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Four words of 32 bits, two digits a byte, give 32 digits. The low byte goes first:
        // 0x12345678 becomes "78563412".
        auto word = device();
        for (int k = 0; k < 4; ++k) {
            id += digits[(word >> 4) & 0xF];
            id += digits[word & 0xF];
            word >>= 8;
        }
    }
    return id;
}

} // namespace

std::string SystemInfo::DeviceUniqueIdentifier()
{
    auto& s = InfoState();
    const auto folder = Application::PersistentDataPath();
    // The cached id counts only for the folder it came from; if the persistent path changes, the
    // file there is consulted. The cache also keeps the id steady through a run in which the file
    // cannot be read or written.
    if (!s.id.empty() && s.idFolder == folder) return s.id;
    const auto path = folder / DeviceIdFileName;
    Files::RemoveTemporaries(path);
    // One id and a line end; anything larger is no id of ours.
    auto stored = Files::ReadStored(path, 4096, "SystemInfo");
    if (stored.outcome == Files::StoredText::Outcome::Unreadable) {
        // The id it holds is still this device's once it can be read again: it is not replaced.
        s.id = NewDeviceId();
        s.idFolder = folder;
        Log::Error("SystemInfo: cannot read " + path.string() +
                   "; it is left as it is and this run's device id is kept in memory only");
        return s.id;
    }
    if (stored.IsRead()) {
        std::string id = Trim(stored.text);
        if (IsDeviceId(id)) {
            s.id = id;
            s.idFolder = folder;
            return s.id;
        }
        Files::KeepAside(path, "SystemInfo", "not a device id");
    }
    // Reached when no valid id was read. The id is cached before the write, so a failed write
    // still leaves one id for the whole run. The line end written with it is trimmed off when it
    // is read back.
    s.id = NewDeviceId();
    s.idFolder = folder;
    if (!Files::WriteAtomic(path, s.id + "\n"))
        Log::Error("SystemInfo: could not keep the device id in " + path.string() + "; it lasts this run only");
    return s.id;
}

std::string SystemInfo::DeviceName()
{
    // An override set to an empty string still counts as set.
    if (auto& name = InfoState().name) return *name;
    // The zeroed buffer and the size one short keep a terminator at the end, even if a long host
    // name is cut off without one.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0 && host[0]) return host;
    return "localhost";
}

void SystemInfo::SetDeviceName(std::string name) { InfoState().name = std::move(name); }

std::string SystemInfo::DeviceModel()
{
    if (auto& model = InfoState().model) return *model;
    if (auto product = Files::Read("/sys/class/dmi/id/product_name")) {
        auto model = Trim(*product);
        if (!model.empty()) return model;
    }
    return "PC";
}

void SystemInfo::SetDeviceModel(std::string model) { InfoState().model = std::move(model); }

std::string SystemInfo::OperatingSystem()
{
    std::string text = "Linux";
    struct utsname host {};
    if (::uname(&host) == 0) text = std::string(host.sysname) + " " + host.release;
    if (auto release = Files::Read("/etc/os-release")) {
        const std::string key = "PRETTY_NAME=";
        size_t at = release->find(key);
        // The key must begin a line, so a longer key that merely ends in these letters is not
        // taken for it.
        if (at != std::string::npos && (at == 0 || (*release)[at - 1] == '\n')) {
            auto end = release->find('\n', at);
            auto value = Trim(release->substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size()));
            // The size test keeps a lone quote from being taken as both ends of a pair. A value of
            // "Example 1" in quotes is added to the kernel's name and release as (Example 1).
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (!value.empty()) text += " (" + value + ")";
        }
    }
    return text;
}

// Gives the total in MiB, rounded down: "MemTotal: 16384256 kB" becomes 16000. Nothing is returned
// when the line is missing, has no number or names another unit.
std::optional<int> SystemInfo::ParseMemInfo(std::string_view text)
{
    size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        auto line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Moves on before the line is tested, so the `continue` below cannot loop on the same
        // line; a last line without a line end finishes the loop.
        at = end == std::string_view::npos ? text.size() : end + 1;
        if (line.substr(0, 9) != "MemTotal:") continue;
        auto rest = line.substr(9);
        auto digits = rest.find_first_of("0123456789");
        if (digits == std::string_view::npos) return std::nullopt;
        std::uint64_t kb = 0;
        auto [ptr, ec] = std::from_chars(rest.data() + digits, rest.data() + rest.size(), kb);
        if (ec != std::errc()) return std::nullopt;
        std::string_view unit(ptr, size_t(rest.data() + rest.size() - ptr));
        // When nothing but spaces follows the number, the search gives npos, and min turns that
        // into the size, since substr would throw on npos. A missing unit is read as kB.
        unit = unit.substr(std::min(unit.size(), unit.find_first_not_of(' ')));
        if (!unit.empty() && unit != "kB") return std::nullopt;
        // Capped while still 64 bits wide, so a huge figure gives INT32_MAX instead of a wrapped
        // int.
        return int(std::min<std::uint64_t>(kb / 1024, std::uint64_t(INT32_MAX)));
    }
    return std::nullopt;
}

int SystemInfo::SystemMemorySize()
{
    if (auto text = Files::Read("/proc/meminfo"))
        if (auto mb = ParseMemInfo(*text)) return *mb;
    // sysconf gives -1 on failure, hence the tests for positive values. The product is taken in 64
    // bits: 4194304 pages of 4096 bytes are 16384 MiB. A result of 0 means the size could not be
    // found.
    long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) return int(std::uint64_t(pages) * std::uint64_t(pageSize) / (1024 * 1024));
    return 0;
}

// hardware_concurrency may return 0 when the count is not known; callers get at least 1.
int SystemInfo::ProcessorCount() { return int(std::max(1u, std::thread::hardware_concurrency())); }

std::optional<std::uint64_t> SystemInfo::FreeDiskSpace(const std::filesystem::path& path, std::string* error)
{
    std::error_code ec;
    // The error_code form reports failure without throwing. `error` may be null and is written
    // only on failure.
    auto space = std::filesystem::space(path, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    // `available` is what an ordinary process may use, which can be less than the free space.
    return std::uint64_t(space.available);
}

} // namespace engine
