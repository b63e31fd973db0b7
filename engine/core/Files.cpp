#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <sys/file.h>
#include <thread>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine::Files {

namespace {

Operations& Current()
{
    static Operations operations = SystemOperations();
    return operations;
}

// Writes everything to `fd`.
bool WriteAll(int fd, std::string_view content)
{
    const Operations& os = Current();
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = os.write(fd, data, left);
        if (n <= 0) return false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

// Creates (or empties) `path` with `mode`, writes everything and, when `durable`, forces it to
// the disk.
bool WriteWhole(const std::filesystem::path& path, std::string_view content, mode_t mode, bool exactMode,
                bool durable = true)
{
    const Operations& os = Current();
    int fd = os.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // The umask may have cleared bits; set exactly what was asked before any byte is written.
    if (exactMode && ::fchmod(fd, mode) != 0) {
        os.close(fd);
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (ok && durable && os.fsync(fd) != 0) ok = false;
    if (os.close(fd) != 0) ok = false;
    return ok;
}

bool WriteAtomicImpl(const std::filesystem::path& path, std::string_view content, const std::filesystem::perms* permissions,
                     bool durable = true)
{
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto tmp = path;
    tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const auto mode = permissions ? static_cast<mode_t>(*permissions & std::filesystem::perms::mask) : mode_t(0644);
    bool ok = WriteWhole(tmp, content, mode, permissions != nullptr, durable);
    if (ok && Current().rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::filesystem::remove(tmp, ec);
    return ok;
}

} // namespace

bool KeepAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason)
{
    std::string prefix(owner);
    Log::Error(prefix + ": damaged file " + path.string() + " (" + std::string(reason) + "); starting empty");
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        auto aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec) || std::filesystem::is_symlink(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (!ec) {
            Log::Warning(prefix + ": damaged file kept as " + aside.string());
            return true;
        }
        break;
    }
    Log::Error(prefix + ": could not keep the damaged file aside (" + ec.message() +
               "); it will be replaced on the next write: " + path.string());
    return false;
}

Operations SystemOperations()
{
    return {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return std::rename(from, to); },
    };
}

ScopedOperations::ScopedOperations(Operations operations) : _previous(std::exchange(Current(), std::move(operations))) {}

ScopedOperations::~ScopedOperations() { Current() = std::move(_previous); }

bool WriteAtomic(const std::filesystem::path& path, std::string_view content)
{
    return WriteAtomicImpl(path, content, nullptr);
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::filesystem::perms permissions)
{
    return WriteAtomicImpl(path, content, &permissions);
}

bool WriteMerged(const std::filesystem::path& path, const Compose& compose)
{
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto lockPath = path;
    lockPath += ".lock";
    // A folder where the lock cannot be made cannot take the record either: the write says so.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    bool locked = false;
    if (lock >= 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(MergeLockWaitMs);
        while (!(locked = ::flock(lock, LOCK_EX | LOCK_NB) == 0)) {
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!locked)
            Log::Warning("Files: " + lockPath.filename().string() + " is held too long by another writer; " +
                         path.filename().string() + " is written without it");
    }
    std::optional<std::string> onDisk;
    if (std::filesystem::exists(path, ec)) onDisk = Read(path);
    bool ok = true;
    if (auto text = compose(onDisk)) ok = WriteAtomicImpl(path, *text, nullptr);
    if (lock >= 0) ::close(lock); // and with it the lock
    return ok;
}

bool WriteReplacing(const std::filesystem::path& path, std::string_view content)
{
    return WriteAtomicImpl(path, content, nullptr, false);
}

bool WipeFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    const std::string zeros(64 * 1024, '\0');
    for (off_t done = 0; ok && done < st.st_size;) {
        auto chunk = std::min<off_t>(off_t(zeros.size()), st.st_size - done);
        ssize_t n = ::write(fd, zeros.data(), size_t(chunk));
        if (n <= 0) ok = false;
        else done += n;
    }
    if (ok && Current().fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

namespace {

// The temporary files WriteAtomic named after `path` ("<name>.tmp<pid>-<n>") that writers of
// other processes left; this process's own may still be in use.
std::vector<std::filesystem::path> LeftTemporaries(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string prefix = path.filename().string() + ".tmp";
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || name.rfind(own, 0) == 0) continue;
        // "<name>.tmp<pid>-<n>": digits, one dash, digits.
        auto tail = std::string_view(name).substr(prefix.size());
        auto dash = tail.find('-');
        auto digits = [](std::string_view s) {
            return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
        };
        if (dash == std::string_view::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1))) continue;
        std::error_code one;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), one))) continue;
        found.push_back(it->path());
    }
    return found;
}

} // namespace

int RemoveTemporaries(const std::filesystem::path& path, bool wipe)
{
    int removed = 0;
    for (const auto& temporary : LeftTemporaries(path)) {
        std::error_code one;
        if (wipe) WipeFile(temporary);
        if (std::filesystem::remove(temporary, one)) ++removed;
    }
    return removed;
}

bool TakeNewerTemporary(const std::filesystem::path& path, const std::function<bool(std::string_view)>& whole,
                        std::string_view owner)
{
    namespace fs = std::filesystem;
    auto temporaries = LeftTemporaries(path);
    if (temporaries.empty()) return false;
    std::error_code ec;
    const bool present = fs::exists(path, ec);
    const auto fileTime = present ? fs::last_write_time(path, ec) : fs::file_time_type::min();
    // Newest first: the last write that reached its temporary is the record to keep.
    std::vector<std::pair<fs::file_time_type, fs::path>> byTime;
    for (auto& temporary : temporaries) {
        std::error_code one;
        auto time = fs::last_write_time(temporary, one);
        byTime.emplace_back(one ? fs::file_time_type::min() : time, std::move(temporary));
    }
    std::sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::string who(owner);
    bool taken = false;
    for (const auto& [time, temporary] : byTime) {
        if (!taken && whole && (!present || time >= fileTime)) {
            auto content = Read(temporary);
            if (content && whole(*content) && Rename(temporary, path)) {
                Log::Warning(who + ": took " + temporary.filename().string() +
                             ", a newer record whose write was cut off before it replaced " + path.filename().string());
                taken = true;
                continue;
            }
        }
        std::error_code one;
        if (fs::remove(temporary, one) && whole && !taken && (!present || time >= fileTime))
            Log::Warning(who + ": removed " + temporary.filename().string() +
                         ", a write that was cut off and cannot be checked whole");
    }
    return taken;
}

bool WriteDurably(const std::filesystem::path& path, std::string_view content)
{
    return WriteWhole(path, content, 0644, false);
}

bool SyncFile(const std::filesystem::path& path)
{
    const Operations& os = Current();
    int fd = os.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = os.fsync(fd) == 0;
    if (os.close(fd) != 0) ok = false;
    return ok;
}

bool SyncDescriptor(int fd) { return Current().fsync(fd) == 0; }

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return Current().rename(from.c_str(), to.c_str()) == 0;
}

int OpenForAppend(const std::filesystem::path& path)
{
    return Current().open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

bool AppendAll(int fd, std::string_view content)
{
    return WriteAll(fd, content);
}

bool CloseFile(int fd)
{
    return Current().close(fd) == 0;
}

std::optional<std::string> Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace engine::Files
