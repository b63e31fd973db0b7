#include "engine/core/FilePlaces.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

namespace engine::Files::Places {

namespace fs = std::filesystem;

namespace {

// Keeps errno across the calls that close what a call opened.
struct KeptErrno {
    int value = errno;
    ~KeptErrno() { errno = value; }
};

fs::path DataFolder()
{
    const auto& data = Application::PersistentDataPath();
    if (data.empty()) return {};
    std::error_code ec;
    auto folder = fs::absolute(data, ec).lexically_normal();
    if (ec) return {};
    // "dir/" and "dir" are one folder.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) folder = folder.parent_path();
    return folder;
}

// The data folder's handle, opened once (and again only when another folder stands at its path
// since, as when a test makes it anew): a duplicate for the caller, or -1 with errno.
struct HeldFolder {
    std::mutex mutex;
    std::string path;
    int fd = -1;
    dev_t device = 0;
    ino_t node = 0;
};

// Never destroyed, as all the file layer's own state: a record is still saved by a static's
// destructor at exit, after statics made later than it are gone.
HeldFolder& Held()
{
    static auto* held = new HeldFolder;
    return *held;
}

int DataFolderHandle(const fs::path& folder)
{
    auto& h = Held();
    std::lock_guard lock(h.mutex);
    struct stat now {};
    if (::lstat(folder.c_str(), &now) != 0) return -1;
    // The data folder itself is no link: what it leads to is not the folder the app chose.
    if (S_ISLNK(now.st_mode)) {
        errno = ELOOP;
        return -1;
    }
    if (!S_ISDIR(now.st_mode)) {
        errno = ENOTDIR;
        return -1;
    }
    if (h.fd < 0 || h.path != folder.native() || h.device != now.st_dev || h.node != now.st_ino) {
        const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            KeptErrno kept;
            ::close(fd);
            return -1;
        }
        if (h.fd >= 0) ::close(h.fd);
        h.fd = fd;
        h.path = folder.native();
        h.device = st.st_dev;
        h.node = st.st_ino;
    }
    return ::fcntl(h.fd, F_DUPFD_CLOEXEC, 0);
}

int RenameIn(int fromFolder, const char* from, int toFolder, const char* to, bool noReplace)
{
    if (noReplace) return MoveNoReplace(fromFolder, from, toFolder, to);
    return ::renameat(fromFolder, from, toFolder, to);
}

bool SameThing(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// What stands at the folder `name` of `folder` (shown as `shown`) and is no folder, as `seen`, is
// set aside as "<name>.damaged-<n>" with its line. Where another thread set it aside first (a
// folder stands there now, or nothing) it is Gone, and the walk opens what stands.
SetAsideOutcome SetAsideAtFolder(int folder, const std::string& name, const struct stat& seen, const fs::path& shown, bool making,
                          std::string_view owner)
{
    const mode_t kind = seen.st_mode;
    const std::string found =
        S_ISLNK(kind) ? " is a link at a folder, which is not followed here" : " is " + KindOf(kind) + " where a folder belongs";
    std::string aside;
    const SetAsideOutcome result = SetAsideAt(folder, name, seen, aside);
    if (result == SetAsideOutcome::Kept)
        Log::Warning(std::string(owner) + ": " + shown.string() + found + "; it is kept as " + fs::path(aside).filename().string() +
                     (making ? " and the folder is made in its place" : " and the folder counts as missing"));
    if (result != SetAsideOutcome::Refused) return result;
    KeptErrno kept;
    Log::Error(std::string(owner) + ": " + shown.string() + found + ", and cannot be set aside (" + std::strerror(errno) +
               "); nothing is made or read beneath it");
    return result;
}

#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
// The folder `relative` beneath `folder` in one call, no link followed; -1 with errno.
int OpenBeneathAtOnce(int folder, const fs::path& relative)
{
    struct open_how how {};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return int(::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how));
}
#else
int OpenBeneathAtOnce(int, const fs::path&)
{
    errno = ENOSYS;
    return -1;
}
#endif

// A path inside the data folder: the folder, and the names of the path below it.
struct Inside {
    fs::path folder;
    std::vector<std::string> parts;
};

// Where `path` lies in the data folder (as written, not resolved): no names below it for the
// folder itself; none when it lies elsewhere.
std::optional<Inside> InsideDataFolder(const fs::path& path)
{
    Inside inside{DataFolder(), {}};
    if (inside.folder.empty()) return std::nullopt;
    std::error_code ec;
    const auto file = fs::absolute(path, ec).lexically_normal();
    if (ec) return std::nullopt;
    auto f = file.begin();
    for (auto d = inside.folder.begin(); d != inside.folder.end(); ++d, ++f) {
        if (d->empty()) continue;
        if (f == file.end() || *f != *d) return std::nullopt;
    }
    for (; f != file.end(); ++f)
        if (!f->empty() && *f != ".") inside.parts.push_back(f->string());
    return inside;
}

} // namespace

bool UnderDataFolder(const fs::path& path)
{
    const auto inside = InsideDataFolder(path);
    return inside && !inside->parts.empty();
}

bool DataFolderOrUnder(const fs::path& path) { return InsideDataFolder(path).has_value(); }

Place::Place(Place&& other) noexcept
    : _folder(std::exchange(other._folder, -1)), _name(std::move(other._name)), _error(other._error)
{
}

Place& Place::operator=(Place&& other) noexcept
{
    if (this != &other) {
        if (_folder >= 0) ::close(_folder);
        _folder = std::exchange(other._folder, -1);
        _name = std::move(other._name);
        _error = other._error;
    }
    return *this;
}

Place::~Place()
{
    if (_folder >= 0) {
        KeptErrno kept;
        ::close(_folder);
    }
}

Place Place::Outside(const fs::path& path)
{
    Place place;
    place._folder = AT_FDCWD;
    place._name = path.native();
    return place;
}

Place Place::Beneath(int folder, std::string name)
{
    Place place;
    place._folder = folder;
    place._name = std::move(name);
    return place;
}

Place Place::Failed(int error)
{
    Place place;
    place._error = error ? error : EIO;
    return place;
}

namespace {

// The folders `parts` beneath the data folder, walked one at a time from its handle following
// no link: the last one's handle (O_PATH), or -1 with errno. With `makeFolders` the missing ones
// are made.
int Walk(const fs::path& folder, const std::vector<std::string>& parts, bool makeFolders, std::string_view owner,
         bool* made)
{
    if (made) *made = false;
    int current = DataFolderHandle(folder);
    bool any = false;
    if (current < 0 && errno == ENOENT && makeFolders && MakeFoldersAsTheyStand(folder, OwnFolderMode, any) == 0) {
        if (made) *made = any;
        current = DataFolderHandle(folder);
    }
    if (current < 0 || parts.empty()) return current;
    // Most paths are found in one call; a missing folder, a link or an old kernel take the walk.
    fs::path above;
    for (const auto& part : parts) above /= part;
    if (const int fd = OpenBeneathAtOnce(current, above); fd >= 0) {
        ::close(current);
        MendFolder(fd, folder / above, owner);
        return fd;
    }
    auto fail = [&](int error) {
        ::close(current);
        errno = error;
        return -1;
    };
    fs::path shown = folder;
    for (const auto& part : parts) {
        shown /= part;
        int next = -1;
        for (int tries = 0; tries < 4 && next < 0; ++tries) {
            next = ::openat(current, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next >= 0) break;
            const int error = errno;
            struct stat st {};
            const bool standing = ::fstatat(current, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            // A link is never followed; anything else but a folder (a file, a pipe, a socket) is set
            // aside where the folder is to be made, and read as what it is otherwise.
            if (standing && !S_ISDIR(st.st_mode) && (S_ISLNK(st.st_mode) || makeFolders)) {
                const SetAsideOutcome result = SetAsideAtFolder(current, part, st, shown, makeFolders, owner);
                if (result == SetAsideOutcome::Refused) return fail(S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR);
                if (makeFolders || result == SetAsideOutcome::Gone) continue;
                return fail(ENOENT);
            }
            // A folder made meanwhile (by another thread, in the place of what it set aside).
            if (standing && S_ISDIR(st.st_mode) && (error == ENOTDIR || error == ELOOP || error == ENOENT)) continue;
            if (!standing && errno == ENOENT && makeFolders) {
                if (::mkdirat(current, part.c_str(), OwnFolderMode) == 0) {
                    if (made) *made = true;
                    continue;
                }
                if (errno == EEXIST) continue;
            }
            return fail(standing ? error : errno);
        }
        if (next < 0) return fail(EAGAIN);
        ::close(current);
        current = next;
        MendFolder(current, shown, owner);
    }
    return current;
}

// `call` on the place of `path` (its folder and last name), or -1 with the errno of a place
// that was not reached.
template <class Call>
int AtPlace(const fs::path& path, Call call)
{
    const Place place = Of(path);
    if (!place.Reached()) {
        errno = place.Error();
        return -1;
    }
    return call(place.Folder(), place.Name());
}

} // namespace

Place Of(const fs::path& path, bool makeFolders, std::string_view owner, bool* made)
{
    if (made) *made = false;
    auto inside = InsideDataFolder(path);
    if (!inside || inside->parts.empty()) return Place::Outside(path);
    std::string name = std::move(inside->parts.back());
    inside->parts.pop_back();
    const int above = Walk(inside->folder, inside->parts, makeFolders, owner, made);
    if (above < 0) return Place::Failed(errno);
    return Place::Beneath(above, std::move(name));
}

bool SetAsideInAFoldersPlace(const fs::path& path, std::string_view owner)
{
    const Place place = Of(path);
    if (!place.Reached()) {
        errno = place.Error();
        return false;
    }
    struct stat st {};
    if (::fstatat(place.Folder(), place.Name(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return true;
    return SetAsideAtFolder(place.Folder(), place.Name(), st, path, false, owner) != SetAsideOutcome::Refused;
}

int MakeFoldersBeneath(const fs::path& path, std::string_view owner, bool& made)
{
    made = false;
    const auto inside = InsideDataFolder(path);
    if (!inside) {
        errno = EXDEV;
        return -1;
    }
    const int fd = Walk(inside->folder, inside->parts, true, owner, &made);
    if (fd < 0) return -1;
    ::close(fd);
    return 0;
}

int MakeFoldersAsTheyStand(const fs::path& path, mode_t mode, bool& made)
{
    made = false;
    fs::path at;
    for (const auto& part : path) {
        at /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        struct stat st {};
        if (::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        if (::mkdir(at.c_str(), mode) == 0) {
            made = true;
            continue;
        }
        const int error = errno;
        if (error == EEXIST && ::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        errno = error == EEXIST ? ENOTDIR : error;
        return -1;
    }
    return 0;
}

int MoveNoReplace(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
    // Whatever else the flagged call answers (EINVAL or ENOSYS where the filesystem has no flags,
    // EPERM from a filter), the move takes the way every writable filesystem has.
    if (errno == EEXIST || errno == ENOENT) return -1;
    struct stat st {};
    if (::fstatat(fromFolder, from, &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    // The new name is taken by a folder of its own first: mkdir fails where anything stands.
    if (::mkdirat(toFolder, to, OwnFolderMode) != 0) return -1;
    if (S_ISDIR(st.st_mode)) {
        // A folder's rename replaces an empty folder, and no other.
        if (::renameat(fromFolder, from, toFolder, to) == 0) return 0;
        KeptErrno kept;
        ::unlinkat(toFolder, to, AT_REMOVEDIR);
        if (kept.value == ENOTEMPTY || kept.value == EEXIST) kept.value = EEXIST; // filled meanwhile: taken
        return -1;
    }
    // Anything else cannot replace a folder: the name's own folder goes and the thing takes the
    // name at once. Every set-aside takes a name by a folder first, so one that meets this name
    // meanwhile leaves a folder there, which the rename cannot replace (taken, then).
    if (::unlinkat(toFolder, to, AT_REMOVEDIR) != 0) return -1;
    if (::renameat(fromFolder, from, toFolder, to) == 0) return 0;
    if (errno == EISDIR || errno == ENOTEMPTY) errno = EEXIST;
    return -1;
}

SetAsideOutcome SetAsideAt(int folder, const std::string& name, const struct stat& seen, std::string& aside)
{
    // The app's threads take turns: one sets a thing aside, the others find it gone.
    static auto* turns = new std::mutex; // never destroyed, as the rest of the layer's state
    std::lock_guard turn(*turns);
    for (int n = 1; n < 10000; ++n) {
        struct stat now {};
        // Only the thing that was seen moves: what replaced it since (a save renamed over a
        // link, a folder another thread made) is left where it is.
        if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return SetAsideOutcome::Gone;
            return SetAsideOutcome::Refused;
        }
        if (!SameThing(now, seen)) return SetAsideOutcome::Gone;
        aside = name + ".damaged-" + std::to_string(n);
        if (MoveNoReplace(folder, name.c_str(), folder, aside.c_str()) == 0) {
            struct stat moved {};
            if (::fstatat(folder, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 && SameThing(moved, seen))
                return SetAsideOutcome::Kept;
            // Replaced between the look and the move: what was moved goes back where nothing stands
            // (where something stands again it stays kept, never written over).
            MoveNoReplace(folder, aside.c_str(), folder, name.c_str());
            return SetAsideOutcome::Gone;
        }
        if (errno == ENOENT) return SetAsideOutcome::Gone;
        if (errno != EEXIST) return SetAsideOutcome::Refused;
    }
    errno = EEXIST;
    return SetAsideOutcome::Refused;
}

SetAsideOutcome SetAside(const fs::path& path, const struct stat& seen, fs::path& aside)
{
    const Place place = Of(path);
    if (!place.Reached()) {
        errno = place.Error();
        return SetAsideOutcome::Refused;
    }
    std::string name;
    const SetAsideOutcome result = SetAsideAt(place.Folder(), place.Name(), seen, name);
    if (result == SetAsideOutcome::Kept) {
        aside = path;
        aside += name.substr(std::string(place.Name()).size());
    }
    return result;
}

// A folder of the app's own that its user cannot enter or list (a "chmod -R", a backup restored
// with other modes), open as `fd` (O_PATH): given back the mode the app makes its folders with,
// through the handle, so nothing but the folder the walk reached changes. False when it is not the
// user's to change.
bool MendFolder(int fd, const fs::path& shown, std::string_view owner)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    if ((st.st_mode & (S_IRUSR | S_IXUSR)) == (S_IRUSR | S_IXUSR)) return true;
    // Threads that meet one closed folder at once mend it once, with one line: the mode is read
    // again by whichever comes second.
    static std::mutex mending;
    const std::lock_guard lock(mending);
    if (::fstat(fd, &st) != 0 || (st.st_mode & (S_IRUSR | S_IXUSR)) == (S_IRUSR | S_IXUSR)) return true;
    if (st.st_uid != ::geteuid()) return false;
    const mode_t mode = (st.st_mode & 07777) | OwnFolderMode;
    // An O_PATH handle takes no fchmod; its name in /proc is the folder itself, never a path.
    const std::string handle = "/proc/self/fd/" + std::to_string(fd);
    if (::chmod(handle.c_str(), mode) != 0) return false;
    char was[8], now[8];
    std::snprintf(was, sizeof was, "%04o", unsigned(st.st_mode & 07777));
    std::snprintf(now, sizeof now, "%04o", unsigned(mode));
    Log::Warning(std::string(owner) + ": " + shown.string() + " could not be opened by its own user (mode " + was +
                 "); it is given back mode " + now);
    return true;
}

std::string KindOf(mode_t mode)
{
    if (S_ISREG(mode)) return "a file";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    return "no file";
}

int Stat(const fs::path& path, struct stat& st, bool followLastLink)
{
    return AtPlace(path, [&](int folder, const char* name) {
        return ::fstatat(folder, name, &st, followLastLink ? 0 : AT_SYMLINK_NOFOLLOW);
    });
}

int Unlink(const fs::path& path)
{
    return AtPlace(path, [](int folder, const char* name) { return ::unlinkat(folder, name, 0); });
}

int MakeFolder(const fs::path& path, mode_t mode)
{
    return AtPlace(path, [&](int folder, const char* name) { return ::mkdirat(folder, name, mode); });
}

int RemoveFolder(const fs::path& path)
{
    return AtPlace(path, [](int folder, const char* name) { return ::unlinkat(folder, name, AT_REMOVEDIR); });
}

int Rename(const fs::path& from, const fs::path& to, bool noReplace)
{
    const Place source = Of(from);
    if (!source.Reached()) {
        errno = source.Error();
        return -1;
    }
    const Place target = Of(to);
    if (!target.Reached()) {
        errno = target.Error();
        return -1;
    }
    return RenameIn(source.Folder(), source.Name(), target.Folder(), target.Name(), noReplace);
}

int OpenFolder(const fs::path& folder)
{
    const auto inside = InsideDataFolder(folder);
    if (!inside || inside->parts.empty()) return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folder itself is walked to as the folders above it are: a link there is set aside.
    const int reached = Walk(inside->folder, inside->parts, false, "Files", nullptr);
    if (reached < 0) return -1;
    const int listed = ::openat(reached, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    KeptErrno kept;
    ::close(reached);
    return listed;
}

} // namespace engine::Files::Places
