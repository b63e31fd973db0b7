#include "engine/core/Files.h"

#include "engine/core/Application.h"
#include "engine/core/FilePlaces.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <sys/file.h>
#include <sys/random.h>
#include <thread>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine::Files {

namespace {

// What stands at a path, in a log line's words ("a named pipe").
using Places::KindOf;

// Never destroyed: records are still written by statics' destructors at exit.
Operations& Current()
{
    static auto* operations = new Operations(SystemOperations());
    return *operations;
}

// Keeps errno across the calls that clean up after a failed one.
struct KeptErrno {
    int value = errno;
    ~KeptErrno() { errno = value; }
};

// The letters of a name's unforeseen part.
constexpr std::string_view UnforeseenLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// What OpenChecked refuses to write: a file with another name.
constexpr const char* SecondName = "a file with another name (a hard link), which is not written in place";

// A write that failed says why, in the system's words ("No space left on device"), and leaves
// errno as the failed call set it for its caller.
void SayWhyNotWritten(const std::filesystem::path& path, int error)
{
    if (error == 0) error = EIO;
    Log::Error("Files: " + path.string() + " is not written (" + std::strerror(error) + ")");
    errno = error;
}
void SayWhyNotWritten(const std::filesystem::path& path, const Opened& made)
{
    if (made.outcome == Opened::Outcome::Refused) {
        Log::Error("Files: " + path.string() + " is not written (every new name beside it was taken)");
        errno = EEXIST;
        return;
    }
    SayWhyNotWritten(path, made.error);
}

// The table's open of `path` at its place (beneath the data folder walked from its handle, no
// link followed), or -1 with the errno of a place that was not reached.
int OpenAtPlace(const std::filesystem::path& path, int flags, mode_t mode)
{
    const auto place = Places::Of(path);
    if (!place.Reached()) {
        errno = place.Error();
        return -1;
    }
    return Current().open(At{path.c_str(), place.Folder(), place.Name()}, flags, mode);
}

// The names in the folder open as `fd` (taken, and closed), each with its kind as the listing
// gives it (DT_REG, DT_LNK...).
std::vector<std::pair<std::string, unsigned char>> ListOpenFolder(int fd)
{
    std::vector<std::pair<std::string, unsigned char>> names;
    if (fd < 0) return names;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        unsigned char kind = entry->d_type;
        // Some filesystems leave the kind to a look at the thing itself.
        struct stat st {};
        if (kind == DT_UNKNOWN && ::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            kind = (unsigned char)IFTODT(st.st_mode);
        names.emplace_back(std::string(name), kind);
    }
    ::closedir(listing);
    return names;
}

// The names in a folder, read through a handle that follows no link.
std::vector<std::pair<std::string, unsigned char>> ListFolder(const std::filesystem::path& folder)
{
    return ListOpenFolder(Places::OpenFolder(folder));
}

// Writes everything to `fd`.
bool WriteAll(int fd, std::string_view content)
{
    const Operations& os = Current();
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = os.write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

// Writes everything to the new file `fd` (made with `mode`) and, when `durable`, forces it to the
// disk; the file's identity is kept in `st` and the descriptor closed. A lock on the file is kept
// by a second descriptor in `held` (best effort: a descriptor a test made up takes none).
bool WriteNew(int fd, std::string_view content, mode_t mode, bool exactMode, bool durable, int* held, struct stat& st)
{
    const Operations& os = Current();
    if (::fstat(fd, &st) != 0) st = {};
    if (held && ::flock(fd, LOCK_EX | LOCK_NB) == 0) *held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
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

// Something other than a file in a written file's place (a link, a pipe, a device, a folder) is
// kept aside as the stored files' reader keeps it, with one line, so the write lands in the
// folder itself and nothing that stood there is lost. Where another writer set it aside first, or
// wrote its file there, there is nothing to move. False when it cannot be moved.
bool SetAsideWhatIsNoFile(const std::filesystem::path& path, std::string_view owner = "Files",
                          std::string_view then = "the file is written in its place")
{
    for (int tries = 0; tries < 8; ++tries) {
        struct stat st {};
        if (Places::Stat(path, st, false) != 0 || S_ISREG(st.st_mode)) return true;
        const std::string found =
            S_ISLNK(st.st_mode) ? "a link, which is not written through" : "not a regular file but " + KindOf(st.st_mode);
        std::filesystem::path aside;
        const auto result = Places::SetAside(path, st, aside);
        if (result == Places::SetAsideOutcome::Gone) continue; // look again at what stands now
        if (result == Places::SetAsideOutcome::Kept) {
            Log::Warning(std::string(owner) + ": " + path.string() + " is " + found + "; it is kept as " +
                         aside.filename().string() + " and " + std::string(then));
            return true;
        }
        Log::Error(std::string(owner) + ": " + path.string() + " is " + found + " and cannot be set aside (" +
                   std::strerror(errno) + "); the file is not written");
        return false;
    }
    Log::Error(std::string(owner) + ": " + path.string() + " is replaced again and again; the file is not written");
    errno = EAGAIN;
    return false;
}

// What stands at `path` without following a link, in a log line's words; empty when nothing.
std::string StandingAt(const std::filesystem::path& path)
{
    struct stat st {};
    if (Places::Stat(path, st, false) != 0) return {};
    if (S_ISLNK(st.st_mode)) return "a link";
    if (S_ISREG(st.st_mode)) return "a file";
    return KindOf(st.st_mode);
}

// Moves `tmp` over `path` through the table's rename, each reached at its place. With `written`
// (the temporary as it was written), only while it is still that file and no link: nothing put in
// its place between its write and its rename becomes the record (ESTALE then). 0, or -1 with errno.
int MoveIntoPlace(const std::filesystem::path& tmp, const struct stat* written, const std::filesystem::path& path)
{
    const auto source = Places::Of(tmp);
    const auto target = Places::Of(path);
    for (const auto* place : {&source, &target})
        if (!place->Reached()) {
            errno = place->Error();
            return -1;
        }
    struct stat now {};
    if (written && (::fstatat(source.Folder(), source.Name(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(now.st_mode) ||
                    now.st_dev != written->st_dev || now.st_ino != written->st_ino)) {
        errno = ESTALE;
        return -1;
    }
    return Current().rename(At{tmp.c_str(), source.Folder(), source.Name()}, At{path.c_str(), target.Folder(), target.Name()});
}

// Whether `path` is still the file `st` describes, and no link.
bool StillTheFile(const std::filesystem::path& path, const struct stat& st)
{
    struct stat now {};
    return Places::Stat(path, now, false) == 0 && S_ISREG(now.st_mode) && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

bool WriteAtomicImpl(const std::filesystem::path& path, std::string_view content, const std::filesystem::perms* permissions,
                     bool durable = true)
{
    std::error_code ec;
    if (path.has_parent_path()) MakeFolders(path.parent_path(), ec);
    const auto mode = permissions ? static_cast<mode_t>(*permissions & std::filesystem::perms::mask) : RecordModeFor(path);
    // A name of its own that no one can foresee, made new.
    std::filesystem::path tmp;
    const Opened made = CreateUnderNewName(TemporaryPrefix(path, ::getpid()), {}, mode, tmp);
    if (!made.IsOpen()) {
        SayWhyNotWritten(path, made);
        return false;
    }
    // Held from the temporary's first byte to its rename: another process's clean-up sees it
    // is being written (TakeNewerTemporary, RemoveTemporaries).
    int held = -1;
    struct stat st {};
    bool ok = WriteNew(made.fd, content, mode, permissions != nullptr, durable, &held, st);
    if (!ok) SayWhyNotWritten(path, errno);
    if (ok) ok = SetAsideWhatIsNoFile(path);
    // Only the file just written goes into the record's place, never what replaced it since.
    if (ok) {
        if (MoveIntoPlace(tmp, &st, path) != 0) {
            ok = false;
            if (errno == ESTALE) {
                struct stat now {};
                const bool link = Places::Stat(tmp, now, false) == 0 && S_ISLNK(now.st_mode);
                // A link at the temporary's own name is only a name: it goes, what it leads to
                // is not touched. Anything else there is left alone.
                if (link) Places::Unlink(tmp);
                Log::Error("Files: " + tmp.string() + " was replaced while it was written" +
                           (link ? " (by a link, which is removed)" : "") + "; " + path.filename().string() +
                           " is not written and stays as it was");
                errno = ESTALE;
            } else {
                SayWhyNotWritten(path, errno);
            }
        }
    }
    if (!ok && StillTheFile(tmp, st)) {
        KeptErrno kept;
        Places::Unlink(tmp);
    }
    if (held >= 0) ::close(held);
    return ok;
}

} // namespace

namespace {

// Moves what stands at `path` (as it is now) to the first free "<name>.damaged-<n>": the name it
// took, or none (`ec` says why; none and no error where nothing stands there any more).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::error_code& ec)
{
    ec.clear();
    struct stat st {};
    if (Places::Stat(path, st, false) != 0) {
        if (errno != ENOENT) ec = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    std::filesystem::path aside;
    const auto result = Places::SetAside(path, st, aside);
    if (result == Places::SetAsideOutcome::Kept) return aside;
    if (result == Places::SetAsideOutcome::Refused) ec = std::error_code(errno, std::generic_category());
    return std::nullopt;
}

} // namespace

bool KeepAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason)
{
    std::string prefix(owner);
    Log::Error(prefix + ": damaged file " + path.string() + " (" + std::string(reason) + "); starting empty");
    std::error_code ec;
    if (auto aside = MoveAside(path, ec)) {
        Log::Warning(prefix + ": damaged file kept as " + aside->string());
        return true;
    }
    // Replaced meanwhile (another writer's save), or gone: nothing damaged stands there now.
    if (!ec) return true;
    Log::Error(prefix + ": could not keep the damaged file aside (" + ec.message() +
               "); it will be replaced on the next write: " + path.string());
    return false;
}

Operations SystemOperations()
{
    return {
        [](const At& file, int flags, mode_t mode) { return ::openat(file.folder, file.name, flags, mode); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const At& from, const At& to) { return ::renameat(from.folder, from.name, to.folder, to.name); },
        [](long pid) { return std::filesystem::path("/proc/" + std::to_string(pid) + "/fd"); },
        [](int fd, void* data, std::size_t size, off_t offset) { return ::pread(fd, data, size, offset); },
    };
}

ScopedOperations::ScopedOperations(Operations operations) : _previous(std::exchange(Current(), std::move(operations))) {}

ScopedOperations::~ScopedOperations() { Current() = std::move(_previous); }

Opened OpenChecked(const std::filesystem::path& path, int flags, mode_t mode, std::string_view owner)
{
    Opened result;
    auto refuse = [&](std::string reason) {
        result.outcome = Opened::Outcome::Refused;
        result.reason = std::move(reason);
        if (!owner.empty())
            Log::Error(std::string(owner) + ": refused " + path.string() + " (" + result.reason + "); it is left where it is");
        return result;
    };
    auto fail = [&](int error) {
        result.outcome = error == ENOENT ? Opened::Outcome::Missing : Opened::Outcome::Failed;
        result.error = error;
        return result;
    };
    const bool create = (flags & O_CREAT) != 0;
    // Nothing is written through a link: what it leads to may lie outside the data folder.
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC) != 0;
    if (writes) flags |= O_NOFOLLOW;
    // Its kind is known before it is opened: opening a pipe waits for its other end, opening a
    // device may act on it.
    struct stat st {};
    if (writes && Places::Stat(path, st, false) == 0 && S_ISLNK(st.st_mode)) return refuse("a link, which is not followed here");
    if (Places::Stat(path, st, true) == 0) {
        if (!S_ISREG(st.st_mode)) return refuse("not a regular file but " + KindOf(st.st_mode));
    } else {
        const int error = errno;
        struct stat link {};
        if (error == ELOOP || (error == ENOENT && Places::Stat(path, link, false) == 0))
            return refuse("a link that leads to no file");
        if (error != ENOENT || !create) return fail(error);
        // Nothing there: a link put there meanwhile is not followed to make a file elsewhere.
        flags |= O_NOFOLLOW;
    }
    // Without waiting all the same, in case something else was put there since.
    const Operations& os = Current();
    const int fd = OpenAtPlace(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        // Put there since: a pipe without a reader, a socket, a folder opened for writing.
        if (struct stat now {}; (error == ENXIO || error == EISDIR) && Places::Stat(path, now, true) == 0 && !S_ISREG(now.st_mode))
            return refuse("not a regular file but " + KindOf(now.st_mode));
        if (error == ELOOP && (flags & O_NOFOLLOW) && Places::Stat(path, st, false) == 0 && S_ISLNK(st.st_mode))
            return refuse("a link, which is not followed here");
        return fail(error);
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        os.close(fd);
        return fail(error);
    }
    if (!S_ISREG(st.st_mode)) {
        os.close(fd);
        return refuse("not a regular file but " + KindOf(st.st_mode));
    }
    // A file with another name (a hard link, as backups make them) is never written in place:
    // the write would change what that name shows too, which may lie outside the data folder.
    if (writes && st.st_nlink > 1) {
        os.close(fd);
        return refuse(SecondName);
    }
    // A regular file never waits; its later reads and writes are plain ones.
    if (const int now = ::fcntl(fd, F_GETFL); now >= 0) ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
    result.outcome = Opened::Outcome::Opened;
    result.fd = fd;
    return result;
}

Opened CreateNew(const std::filesystem::path& path, mode_t mode)
{
    Opened result;
    const int fd = OpenAtPlace(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0) {
        result.outcome = Opened::Outcome::Opened;
        result.fd = fd;
        return result;
    }
    result.error = errno;
    if (result.error == EEXIST) {
        result.outcome = Opened::Outcome::Refused;
        result.reason = StandingAt(path);
        if (result.reason.empty()) result.reason = "a file";
        return result;
    }
    result.outcome = result.error == ENOENT ? Opened::Outcome::Missing : Opened::Outcome::Failed;
    return result;
}

Opened CreateFresh(const std::filesystem::path& path, mode_t mode, std::string_view owner)
{
    Opened made;
    for (int tries = 0; tries < 4; ++tries) {
        struct stat st {};
        if (Places::Stat(path, st, false) == 0) {
            // A file left by an earlier write of the same name is removed: it was to be emptied
            // anyway, and a second name it may have elsewhere is left as it is.
            if (S_ISREG(st.st_mode)) {
                if (Places::Unlink(path) != 0 && errno != ENOENT) break;
            } else if (!SetAsideWhatIsNoFile(path, owner)) {
                made.outcome = Opened::Outcome::Refused;
                made.reason = StandingAt(path);
                return made;
            }
        }
        made = CreateNew(path, mode);
        if (made.outcome != Opened::Outcome::Refused) return made;
    }
    if (made.outcome == Opened::Outcome::Refused && !owner.empty())
        Log::Error(std::string(owner) + ": refused " + path.string() + " (" + made.reason + " in its place); it is left where it is");
    return made;
}

bool MakeFolders(const std::filesystem::path& folder, std::error_code& ec)
{
    return MakeFolders(folder, ec, FolderModeFor(folder));
}

bool MakeFolders(const std::filesystem::path& folder, std::error_code& ec, mode_t mode)
{
    ec.clear();
    bool any = false;
    if (Places::UnderDataFolder(folder)) {
        // Beneath the data folder's handle, one folder at a time: a link at any of them is set
        // aside with its line and the folder made in its place.
        if (Places::MakeFoldersBeneath(folder, "Files", any) != 0) {
            ec = std::error_code(errno == ELOOP ? ENOTDIR : errno, std::generic_category());
            return false;
        }
        return any;
    }
    if (Places::MakeFoldersAsTheyStand(folder, mode, any) != 0) ec = std::error_code(errno, std::generic_category());
    return any;
}

mode_t RecordModeFor(const std::filesystem::path& path)
{
    return Places::UnderDataFolder(path) ? RecordMode : SharedRecordMode;
}

mode_t FolderModeFor(const std::filesystem::path& folder)
{
    return Places::DataFolderOrUnder(folder) ? FolderMode : SharedFolderMode;
}

std::filesystem::path TemporaryPrefix(const std::filesystem::path& path, long pid)
{
    auto tmp = path;
    tmp += ".tmp" + std::to_string(pid) + "-";
    return tmp;
}

namespace {
// Fills `bytes` from the kernel's random source, or the library's where the kernel has none.
void RandomBytes(std::vector<unsigned char>& bytes)
{
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    if (got == bytes.size()) return;
    std::random_device device;
    for (; got < bytes.size(); ++got) bytes[got] = static_cast<unsigned char>(device());
}
} // namespace

std::string UnforeseenPart(std::size_t length)
{
    static_assert(UnforeseenLetters.size() == 62);
    std::string part;
    std::vector<unsigned char> bytes(length + 8);
    while (part.size() < length) {
        RandomBytes(bytes);
        // Bytes past the last whole round of 62 are passed over: every letter is as likely.
        for (unsigned char b : bytes)
            if (b < 248 && part.size() < length) part += UnforeseenLetters[b % 62];
    }
    return part;
}

std::optional<std::filesystem::path> MakeUnderNewName(const std::filesystem::path& prefix, std::string_view suffix,
                                                      const std::function<int(const std::filesystem::path&)>& make,
                                                      int& error)
{
    // A name that no one could foresee is taken only by chance (one in 2^71): a few tries are
    // plenty whatever was planted.
    error = EEXIST;
    for (int tries = 0; tries < 8 && error == EEXIST; ++tries) {
        auto name = prefix;
        name += UnforeseenPart();
        name += std::string(suffix);
        error = make(name);
        if (error == 0) return name;
    }
    return std::nullopt;
}

Opened CreateUnderNewName(const std::filesystem::path& prefix, std::string_view suffix, mode_t mode,
                          std::filesystem::path& made)
{
    Opened opened;
    int error = 0;
    const auto name = MakeUnderNewName(
        prefix, suffix,
        [&](const std::filesystem::path& candidate) {
            opened = CreateNew(candidate, mode);
            if (opened.IsOpen()) return 0;
            return opened.outcome == Opened::Outcome::Refused ? EEXIST : (opened.error ? opened.error : EIO);
        },
        error);
    if (name) made = *name;
    else made.clear();
    return opened;
}

std::optional<std::filesystem::path> MakeFolderUnderNewName(const std::filesystem::path& prefix, mode_t mode,
                                                            std::error_code& ec)
{
    int error = 0;
    auto name = MakeUnderNewName(
        prefix, {}, [&](const std::filesystem::path& candidate) { return Places::MakeFolder(candidate, mode) == 0 ? 0 : errno; },
        error);
    ec = name ? std::error_code() : std::error_code(error, std::generic_category());
    return name;
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view content)
{
    return WriteAtomicImpl(path, content, nullptr);
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::filesystem::perms permissions)
{
    return WriteAtomicImpl(path, content, &permissions);
}

namespace {

// The lock beside `path` ("<name>.lock") that every merged write and clean-up of it takes,
// waited for MergeLockWaitMs at most. The descriptor (-1 when the lock file cannot be made)
// holds the lock while it is open; `locked` says whether it was got. When something other than
// a file stands in the lock's place, `refused` says what.
int TakeFileLock(const std::filesystem::path& path, bool& locked, std::string& refused)
{
    std::error_code ec;
    if (path.has_parent_path()) MakeFolders(path.parent_path(), ec);
    auto lockPath = path;
    lockPath += ".lock";
    auto opened = OpenChecked(lockPath, O_RDWR | O_CREAT, RecordModeFor(lockPath), {});
    const int lock = opened.fd;
    locked = false;
    refused = opened.outcome == Opened::Outcome::Refused ? opened.reason : std::string();
    if (lock < 0) return -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(MergeLockWaitMs);
    while (!(locked = ::flock(lock, LOCK_EX | LOCK_NB) == 0)) {
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return lock;
}

std::string LockName(const std::filesystem::path& path) { return path.filename().string() + ".lock"; }

} // namespace

// What a merged record may hold: its stores cap what they read far below this.
constexpr std::size_t MergedRecordCap = std::size_t(64) << 20;

bool WriteMerged(const std::filesystem::path& path, const Compose& compose)
{
    bool locked = false;
    std::string refused;
    // A folder where the lock cannot be made cannot take the record either: the write says so.
    const int lock = TakeFileLock(path, locked, refused);
    if (!refused.empty())
        Log::Warning("Files: " + LockName(path) + " is " + refused + "; " + path.filename().string() +
                     " is written without it");
    if (lock >= 0 && !locked)
        Log::Warning("Files: " + LockName(path) + " is held too long by another writer; " + path.filename().string() +
                     " is written without it");
    // Read as every stored file is: a pipe put in the record's place holds no writer up.
    std::optional<std::string> onDisk;
    auto stored = ReadStored(path, MergedRecordCap, "Files");
    if (stored.outcome == StoredText::Outcome::Unreadable) {
        // What this run cannot read may be whole: it is not replaced by what knows nothing of it.
        if (lock >= 0) ::close(lock);
        Log::Error("Files: cannot read " + path.string() + "; it is not written over");
        return false;
    }
    if (stored.IsRead()) onDisk = std::move(stored.text);
    bool ok = true;
    if (auto text = compose(onDisk)) ok = WriteAtomicImpl(path, *text, nullptr);
    if (lock >= 0) ::close(lock); // and with it the lock
    return ok;
}

bool WriteReplacing(const std::filesystem::path& path, std::string_view content)
{
    return WriteAtomicImpl(path, content, nullptr, false);
}

bool Discard(const std::filesystem::path& path, std::string_view owner, std::string_view then)
{
    struct stat st {};
    if (Places::Stat(path, st, false) != 0) return true;
    if (!S_ISREG(st.st_mode)) return SetAsideWhatIsNoFile(path, owner, then);
    return Places::Unlink(path) == 0 || errno == ENOENT;
}

namespace {
// Removes what `folder` (open, beneath nothing it does not hold) holds, and says each thing that
// is no file nor folder, or a folder named as files are (`fileSuffix`). False when something stays.
bool RemoveHeld(int folder, const std::filesystem::path& shown, std::string_view owner, std::string_view fileSuffix)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return false;
    bool whole = true;
    for (const auto& [name, kind] : ListOpenFolder(listed)) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const auto path = shown / name;
        if (S_ISDIR(st.st_mode)) {
            if (!fileSuffix.empty() && name.ends_with(fileSuffix))
                Log::Warning(std::string(owner) + ": " + path.string() + " is not a regular file but a folder; it is removed");
            int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0 && errno == EACCES) {
                // A folder of its own it cannot list is given back its mode first.
                if (const int reached = ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); reached >= 0) {
                    if (Places::MendFolder(reached, path, owner))
                        inner = ::openat(reached, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    ::close(reached);
                }
            }
            if (inner < 0) {
                whole = false;
                continue;
            }
            whole = RemoveHeld(inner, path, owner, fileSuffix) && whole;
            ::close(inner);
            if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0) whole = false;
            continue;
        }
        if (!S_ISREG(st.st_mode))
            Log::Warning(std::string(owner) + ": " + path.string() + " is " +
                         (S_ISLNK(st.st_mode) ? std::string("a link, which is not followed") : "not a regular file but " + KindOf(st.st_mode)) +
                         "; it is removed");
        if (::unlinkat(folder, name.c_str(), 0) != 0) whole = false;
    }
    return whole;
}
} // namespace

bool RemoveAll(const std::filesystem::path& folder, std::string_view owner, std::string_view fileSuffix)
{
    // Reached as every folder beneath the data folder is: a link at it is set aside with its
    // line, and nothing stands there then.
    const int held = Places::OpenFolder(folder);
    if (held < 0) {
        if (errno == ENOENT) return true;
        struct stat st {};
        if (errno != ENOTDIR) return false;
        // Beneath something that is no folder nothing stands: there is nothing to remove.
        if (Places::Stat(folder, st, false) != 0) return errno == ENOTDIR || errno == ENOENT;
        if (S_ISDIR(st.st_mode)) return false;
        return Places::SetAsideInAFoldersPlace(folder, owner);
    }
    const bool whole = RemoveHeld(held, folder, owner, fileSuffix);
    ::close(held);
    return whole && Places::RemoveFolder(folder) == 0;
}

bool Exists(const std::filesystem::path& path)
{
    struct stat st {};
    return Places::Stat(path, st, false) == 0;
}

bool Remove(const std::filesystem::path& path, std::string_view owner)
{
    struct stat st {};
    if (Places::Stat(path, st, false) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISDIR(st.st_mode)) return RemoveAll(path, owner);
    return Places::Unlink(path) == 0 || errno == ENOENT;
}

bool RemoveEmptyFolder(const std::filesystem::path& path) { return Places::RemoveFolder(path) == 0; }

std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (auto& [name, kind] : ListFolder(folder)) names.push_back(std::move(name));
    return names;
}

namespace {

Looked::Kind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) return Looked::Kind::File;
    if (S_ISDIR(mode)) return Looked::Kind::Folder;
    if (S_ISLNK(mode)) return Looked::Kind::Link;
    return Looked::Kind::Other;
}

} // namespace

Looked Look(const std::filesystem::path& path)
{
    Looked looked;
    struct stat st {};
    if (Places::Stat(path, st, !Places::UnderDataFolder(path)) != 0) return looked;
    looked.kind = KindOfMode(st.st_mode);
    if (looked.IsFile()) looked.size = std::uintmax_t(st.st_size);
    looked.modified = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    looked.permissions = std::filesystem::perms(st.st_mode & 07777);
    return looked;
}

std::vector<Listed> List(const std::filesystem::path& folder, bool* opened)
{
    std::vector<Listed> listed;
    const int fd = Places::OpenFolder(folder);
    if (opened) *opened = fd >= 0;
    for (auto& [name, kind] : ListOpenFolder(fd)) listed.push_back({std::move(name), KindOfMode(DTTOIF(kind))});
    return listed;
}

Narrowing NarrowToOwner(const std::filesystem::path& path, int& error)
{
    error = 0;
    const auto opened = OpenChecked(path, O_RDONLY | O_NOFOLLOW, 0, {});
    if (opened.outcome == Opened::Outcome::Missing) return Narrowing::Missing;
    if (opened.outcome == Opened::Outcome::Refused) return Narrowing::NotAFile;
    if (!opened.IsOpen()) {
        error = opened.error ? opened.error : EIO;
        return Narrowing::Failed;
    }
    struct Closed {
        int fd;
        ~Closed() { Current().close(fd); }
    } closed{opened.fd};
    struct stat st {};
    if (::fstat(opened.fd, &st) != 0) {
        error = errno;
        return Narrowing::Failed;
    }
    if (st.st_nlink > 1) return Narrowing::SecondName;
    if ((st.st_mode & 077) == 0) return Narrowing::Narrow;
    if (::fchmod(opened.fd, st.st_mode & 07700) != 0) {
        error = errno;
        return Narrowing::Failed;
    }
    return Narrowing::Narrowed;
}

bool IsFile(const std::filesystem::path& path)
{
    struct stat st {};
    return Places::Stat(path, st, false) == 0 && S_ISREG(st.st_mode);
}

bool MarkUsed(const std::filesystem::path& path)
{
    const auto place = Places::Of(path);
    struct stat st {};
    if (!place.Reached() || ::fstatat(place.Folder(), place.Name(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1) return false;
    return ::utimensat(place.Folder(), place.Name(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
}

bool WipeFile(const std::filesystem::path& path)
{
    struct stat st {};
    if (Places::Stat(path, st, false) != 0 || !S_ISREG(st.st_mode)) return false;
    // A file with another name is not ours alone to overwrite: this name goes, the other keeps
    // what it holds.
    if (st.st_nlink > 1) {
        Log::Warning("Files: " + path.string() + " has another name (a hard link); it is removed, not overwritten, so "
                     "the other name keeps what it holds");
        return Places::Unlink(path) == 0;
    }
    const auto opened = OpenChecked(path, O_WRONLY | O_NOFOLLOW, 0, {});
    if (opened.outcome == Opened::Outcome::Refused && opened.reason == SecondName) return Places::Unlink(path) == 0;
    const int fd = opened.fd;
    if (fd < 0) return false;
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

// Whether the process `pid` still has the file open (as `st`); unknown (no such listing, or
// not ours to read) counts as yes.
bool HasOpen(long pid, const struct stat& st)
{
    std::error_code ec;
    const std::filesystem::path fds = Current().openFiles(pid);
    std::filesystem::directory_iterator it(fds, ec), end;
    if (ec) return true;
    for (; it != end; it.increment(ec)) {
        if (ec) return true;
        struct stat open {};
        if (::stat(it->path().c_str(), &open) == 0 && open.st_dev == st.st_dev && open.st_ino == st.st_ino) return true;
    }
    return false;
}

// A temporary of another process, opened and locked: the lock shows that its writer is gone
// (or never wrote it), and is held while the caller takes or removes it.
struct Abandoned {
    std::filesystem::path path;
    int fd = -1;
};

// Whether the temporary `file` of process `pid` was left by a writer that is gone; if so it
// comes back open and locked. A writer holds a lock on its temporary from its first byte to its
// rename (WriteAtomic), which works across processes whatever their pids. For the moment between
// its creation and that lock, the pid in its name decides: a process by that number that is
// gone cannot be writing it; one that is alive is taken for its writer only while it holds the
// file open, since a pid can be reused by an unrelated process once its writer is gone.
std::optional<Abandoned> LockAbandoned(const std::filesystem::path& file, long pid)
{
    // Another thing named like a temporary is no temporary: it is left alone.
    const int fd = OpenChecked(file, O_RDONLY | O_NOFOLLOW, 0, {}).fd;
    if (fd < 0) return std::nullopt;
    struct stat st {};
    bool gone = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (gone && (::kill(pid_t(pid), 0) == 0 || errno == EPERM)) gone = !HasOpen(pid, st);
    if (!gone) {
        ::close(fd);
        return std::nullopt;
    }
    return Abandoned{file, fd};
}

// The temporary files WriteAtomic named after `path` ("<name>.tmp<pid>-<n>") by other
// processes, with the pid in each name; this process's own may still be in use.
std::vector<std::pair<std::filesystem::path, long>> OthersTemporaries(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string prefix = path.filename().string() + ".tmp";
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    std::vector<std::pair<fs::path, long>> found;
    for (const auto& [name, kind] : ListFolder(folder)) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || name.rfind(own, 0) == 0) continue;
        // "<name>.tmp<pid>-<part>": digits, one dash, letters and digits (an unforeseen part, or
        // an earlier release's counter).
        auto tail = std::string_view(name).substr(prefix.size());
        auto dash = tail.find('-');
        auto only = [](std::string_view s, std::string_view allowed) {
            return !s.empty() && s.find_first_not_of(allowed) == std::string_view::npos;
        };
        if (dash == std::string_view::npos || dash > 9 || !only(tail.substr(0, dash), "0123456789") ||
            !only(tail.substr(dash + 1), UnforeseenLetters))
            continue;
        if (kind != DT_REG && kind != DT_UNKNOWN) continue;
        const fs::path file = folder / name;
        if (struct stat st {}; kind == DT_UNKNOWN && (Places::Stat(file, st, false) != 0 || !S_ISREG(st.st_mode))) continue;
        found.emplace_back(file, std::stol(std::string(tail.substr(0, dash))));
    }
    return found;
}

// Those of them that no live writer holds, each open and locked (closed by the caller).
std::vector<Abandoned> LeftTemporaries(const std::filesystem::path& path)
{
    std::vector<Abandoned> left;
    for (const auto& [file, pid] : OthersTemporaries(path))
        if (auto abandoned = LockAbandoned(file, pid)) left.push_back(std::move(*abandoned));
    return left;
}

// Closes the temporaries' descriptors, and with them their locks, once they are dealt with.
struct Release {
    std::vector<Abandoned>& temporaries;
    ~Release()
    {
        for (auto& t : temporaries) ::close(t.fd);
    }
};

// A stored file's text read through an open descriptor, never past `cap`: the one reader of
// ReadStored and of the temporaries that may replace a stored file.
struct Capped {
    StoredText::Outcome outcome = StoredText::Outcome::Unreadable;
    std::string text;
    std::string reason; // why it is refused
};
Capped ReadOpen(int fd, std::size_t cap);

} // namespace

int RemoveTemporaries(const std::filesystem::path& path, bool wipe)
{
    int removed = 0;
    auto temporaries = LeftTemporaries(path);
    Release release{temporaries};
    for (const auto& [temporary, fd] : temporaries) {
        std::error_code one;
        if (wipe) WipeFile(temporary); // a second name of another file is removed, not wiped
        if (Places::Unlink(temporary) == 0 || errno == ENOENT) ++removed;
    }
    return removed;
}

bool TakeNewerTemporary(const std::filesystem::path& path, std::size_t cap,
                        const std::function<bool(std::string_view)>& whole, std::string_view owner)
{
    namespace fs = std::filesystem;
    if (OthersTemporaries(path).empty()) return false;
    // A record this run may not read is no older record to replace: it and the writes left
    // beside it are kept for a run that can read it.
    if (CannotBeRead(path)) return false;
    // Under the merged writes' lock: a record taken here is what the next merge folds into.
    bool locked = false;
    std::string refused;
    const int lock = TakeFileLock(path, locked, refused);
    struct Unlock {
        int fd;
        ~Unlock()
        {
            if (fd >= 0) ::close(fd);
        }
    } unlock{lock};
    const std::string who(owner);
    if (!refused.empty()) {
        Log::Warning(who + ": " + LockName(path) + " is " + refused + "; the cut-off writes beside " +
                     path.filename().string() + " are left where they are");
        return false;
    }
    if (!locked) {
        Log::Warning(who + ": " + LockName(path) + " is held too long by another writer; the cut-off writes beside " +
                     path.filename().string() + " are left for the next start");
        return false;
    }
    auto temporaries = LeftTemporaries(path);
    Release release{temporaries};
    if (temporaries.empty()) return false;
    using Time = std::pair<std::int64_t, std::int64_t>;
    auto timeOf = [](const struct stat& st) { return Time(st.st_mtim.tv_sec, st.st_mtim.tv_nsec); };
    struct stat record {};
    const bool present = Places::Stat(path, record, true) == 0;
    const Time fileTime = present ? timeOf(record) : Time(std::numeric_limits<std::int64_t>::min(), 0);
    // Newest first: the last write that reached its temporary is the record to keep.
    std::vector<std::pair<Time, const Abandoned*>> byTime;
    for (auto& temporary : temporaries) {
        struct stat st {};
        const bool known = ::fstat(temporary.fd, &st) == 0;
        byTime.emplace_back(known ? timeOf(st) : Time(std::numeric_limits<std::int64_t>::min(), 0), &temporary);
    }
    std::sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    bool taken = false;
    for (const auto& [time, temporary] : byTime) {
        const auto name = temporary->path.filename().string();
        if (!taken && whole && (!present || time >= fileTime)) {
            // Read as the store reads the record, and judged as the store judges it: nothing
            // replaces the record that the store would refuse once it is in place.
            auto read = ReadOpen(temporary->fd, cap);
            if (read.outcome == StoredText::Outcome::Read && !whole(read.text)) read.reason = "not a whole record";
            else if (read.outcome == StoredText::Outcome::Unreadable) read.reason = "unreadable";
            if (read.reason.empty()) {
                if (Rename(temporary->path, path)) {
                    Log::Warning(who + ": took " + name + ", a newer record whose write was cut off before it replaced " +
                                 path.filename().string());
                    taken = true;
                    continue;
                }
                read.reason = "cannot be moved over the record";
            }
            std::error_code one;
            const auto aside = MoveAside(temporary->path, one);
            const std::string why = " (" + read.reason + "), a write that was cut off; " + path.filename().string() +
                                    " is kept as it was";
            if (aside) {
                Log::Warning(who + ": set aside " + name + " as " + aside->filename().string() + why);
                continue;
            }
            if (!one) continue; // gone or replaced meanwhile: nothing of it is left to remove
            Log::Warning(who + ": removed " + name + why + " (it could not be set aside: " + one.message() + ")");
        }
        Places::Unlink(temporary->path);
    }
    return taken;
}

bool WriteDurably(const std::filesystem::path& path, std::string_view content, std::string_view owner)
{
    const auto made = CreateFresh(path, RecordMode, owner);
    if (!made.IsOpen()) return false;
    struct stat st {};
    return WriteNew(made.fd, content, RecordMode, false, true, nullptr, st);
}

bool SyncFile(const std::filesystem::path& path)
{
    const Operations& os = Current();
    const int fd = OpenChecked(path, O_RDONLY, 0, "Files").fd;
    if (fd < 0) return false;
    bool ok = os.fsync(fd) == 0;
    if (os.close(fd) != 0) ok = false;
    return ok;
}

bool SyncDescriptor(int fd) { return Current().fsync(fd) == 0; }

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view owner)
{
    // Only a file becomes a record: a link or anything else standing where one was written is
    // not moved into its place.
    if (struct stat st {}; Places::Stat(from, st, false) == 0 && !S_ISREG(st.st_mode)) {
        Log::Error(std::string(owner) + ": " + from.string() + " is " + (S_ISLNK(st.st_mode) ? std::string("a link") : KindOf(st.st_mode)) +
                   ", not the file written; it is not moved into the place of " + to.filename().string());
        errno = EINVAL;
        return false;
    }
    if (!SetAsideWhatIsNoFile(to, owner)) {
        errno = EEXIST;
        return false;
    }
    return MoveIntoPlace(from, nullptr, to) == 0;
}

Opened OpenForAppend(const std::filesystem::path& path, std::string_view owner, bool sayRefusal)
{
    // A link in the file's place is set aside (with its line) and the file begun anew beside
    // what it leads to, which is not written.
    struct stat st {};
    if (Places::Stat(path, st, false) == 0 && S_ISLNK(st.st_mode) && !SetAsideWhatIsNoFile(path, owner)) {
        Opened refused;
        refused.outcome = Opened::Outcome::Refused;
        refused.reason = "a link, which is not followed here";
        return refused;
    }
    const mode_t mode = RecordModeFor(path);
    auto opened = OpenChecked(path, O_WRONLY | O_CREAT | O_APPEND, mode, {});
    if (opened.outcome == Opened::Outcome::Refused && opened.reason == SecondName) {
        // A file with another name is written anew under this one, what it held first, and the
        // other name keeps what it held: nothing is appended to it.
        const auto copied = OpenChecked(path, O_RDONLY, 0, {});
        Capped read;
        if (copied.IsOpen()) {
            read = ReadOpen(copied.fd, MergedRecordCap);
            Current().close(copied.fd);
        }
        if (read.outcome == StoredText::Outcome::Read && WriteAtomicImpl(path, read.text, nullptr)) {
            Log::Warning(std::string(owner) + ": " + path.string() +
                         " has another name (a hard link); it is written anew, and the other name keeps what it held");
            opened = OpenChecked(path, O_WRONLY | O_CREAT | O_APPEND, mode, {});
        }
    }
    if (!opened.IsOpen() && sayRefusal && opened.outcome == Opened::Outcome::Refused)
        Log::Error(std::string(owner) + ": refused " + path.string() + " (" + opened.reason + "); it is left where it is");
    return opened;
}

bool AppendAll(int fd, std::string_view content)
{
    return WriteAll(fd, content);
}

bool CloseFile(int fd)
{
    return Current().close(fd) == 0;
}

namespace {


} // namespace

std::optional<std::string> Read(const std::filesystem::path& path)
{
    int error = 0;
    return Read(path, error);
}

std::optional<std::string> Read(const std::filesystem::path& path, int& error)
{
    error = 0;
    if (Places::UnderDataFolder(path)) {
        const auto opened = OpenChecked(path, O_RDONLY, 0, "Files");
        if (!opened.IsOpen()) {
            error = opened.error ? opened.error : EINVAL;
            return std::nullopt;
        }
        // The stored files' reader, without a cap of its own.
        auto read = ReadOpen(opened.fd, std::numeric_limits<std::size_t>::max() - 1);
        const int readError = errno;
        Current().close(opened.fd);
        if (read.outcome != StoredText::Outcome::Read) {
            error = readError ? readError : EIO;
            return std::nullopt;
        }
        return std::move(read.text);
    }
    // As it stands: a pipe given on the command line is read to its end.
    const int fd = OpenAtPlace(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            Current().close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
    }
    Current().close(fd);
    return text;
}

namespace {

std::string OverCap(std::size_t cap) { return "larger than " + std::to_string(cap) + " bytes"; }

Capped ReadOpen(int fd, std::size_t cap)
{
    Capped result;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return result;
    if (!S_ISREG(st.st_mode)) {
        result.outcome = StoredText::Outcome::Refused;
        result.reason = "not a regular file but " + KindOf(st.st_mode);
        return result;
    }
    auto overCap = [&] {
        result.outcome = StoredText::Outcome::Refused;
        result.reason = OverCap(cap);
        return result;
    };
    if (std::uint64_t(st.st_size) > cap) return overCap();
    // Up to one byte past the cap, to tell a file that grew past it since.
    std::string text(std::min<std::size_t>(std::size_t(st.st_size), cap) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == text.size()) {
            if (done > cap) return overCap();
            text.resize(std::min(cap + 1, done * 2));
        }
        const ssize_t n = Current().pread(fd, text.data() + done, text.size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return result;
        if (n == 0) break;
        done += std::size_t(n);
    }
    if (done > cap) return overCap();
    text.resize(done);
    result.outcome = StoredText::Outcome::Read;
    result.text = std::move(text);
    return result;
}

} // namespace

StoredText ReadStored(const std::filesystem::path& path, std::size_t cap, std::string_view owner, Refusal refusal)
{
    StoredText result;
    auto refuse = [&](const std::string& reason) {
        result.reason = reason;
        if (refusal == Refusal::KeepAside) KeepAside(path, owner, reason);
        else if (refusal == Refusal::Leave) Log::Error(std::string(owner) + ": refused " + path.string() + " (" + reason + "); it is left where it is");
        result.outcome = StoredText::Outcome::Refused;
        return result;
    };
    // Opening a pipe waits for a writer, a device may act: the checked open opens neither.
    const Operations& os = Current();
    auto opened = OpenChecked(path, O_RDONLY, 0, {});
    if (opened.outcome == Opened::Outcome::Missing) return result;
    // Under a file that is no folder nothing can stand: missing, as under a folder without it.
    if (opened.outcome == Opened::Outcome::Failed && opened.error == ENOTDIR) return result;
    if (opened.outcome == Opened::Outcome::Refused) return refuse(opened.reason);
    const int fd = opened.fd;
    if (fd < 0) {
        result.outcome = StoredText::Outcome::Unreadable;
        return result;
    }
    struct Closed {
        const Operations& os;
        int fd;
        ~Closed() { os.close(fd); }
    } closed{os, fd};
    auto read = ReadOpen(fd, cap);
    if (read.outcome == StoredText::Outcome::Refused) return refuse(read.reason);
    result.outcome = read.outcome;
    result.text = std::move(read.text);
    return result;
}

bool CannotBeRead(const std::filesystem::path& path)
{
    const auto opened = OpenChecked(path, O_RDONLY, 0, {});
    if (opened.outcome == Opened::Outcome::Opened) Current().close(opened.fd);
    return opened.outcome == Opened::Outcome::Failed && (opened.error == EACCES || opened.error == EPERM);
}

bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace engine::Files
