#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

// Where the file layer's calls land. A path under the data folder is reached beneath the data
// folder's own handle, opened once, one folder at a time, following no link at any depth: what
// a link at a folder leads to (another folder, outside) is never made, opened, written, renamed
// or removed. A link found at a folder is set aside with its line, as one at a file is, and the
// path is then missing (or, when folders are made, the folder is made in its place). Every
// other path is reached as it stands.
namespace engine::Files::Places {

// What the app makes for itself: folders no one else may enter (FolderMode's value).
inline constexpr mode_t OwnFolderMode = 0700;

// Whether `path` names something inside the data folder (as written, not resolved).
bool UnderDataFolder(const std::filesystem::path& path);
// The same, or the data folder itself.
bool DataFolderOrUnder(const std::filesystem::path& path);

// The folder that holds a path's last name, open (O_PATH), and that name.
class Place {
public:
    Place() = default;
    Place(Place&& other) noexcept;
    Place& operator=(Place&& other) noexcept;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    // Reached: `Folder()` and `Name()` are for the *at calls. Otherwise `Error()` says why.
    bool Reached() const { return _error == 0; }
    int Error() const { return _error; }
    int Folder() const { return _folder; }
    const char* Name() const { return _name.c_str(); }

    static Place Outside(const std::filesystem::path& path);
    static Place Beneath(int folder, std::string name);
    static Place Failed(int error);

private:
    int _folder = -1; // AT_FDCWD for a path outside the data folder
    std::string _name;
    int _error = 0;
};

// The place of `path`. With `makeFolders`, the folders above its last name that are missing are
// made (FolderMode beneath the data folder), `made` saying whether one was. `owner` names the
// caller in a set-aside link's line.
Place Of(const std::filesystem::path& path, bool makeFolders = false, std::string_view owner = "Files",
         bool* made = nullptr);

// Makes the folder `path` beneath the data folder (or the data folder itself) and every missing
// folder above it, as Of makes them; `made` says whether one was. 0, or -1 with errno (EXDEV for a
// path that lies elsewhere).
int MakeFoldersBeneath(const std::filesystem::path& path, std::string_view owner, bool& made);
// Makes a folder that lies anywhere and every missing folder above it, as they stand (links
// followed), with `mode`; `made` says whether one was. 0, or -1 with errno (ENOTDIR where
// something else stands).
int MakeFoldersAsTheyStand(const std::filesystem::path& path, mode_t mode, bool& made);

// The calls, each on a path's place; -1 with errno as the system's calls give.
int Stat(const std::filesystem::path& path, struct stat& st, bool followLastLink);
int Unlink(const std::filesystem::path& path);
int MakeFolder(const std::filesystem::path& path, mode_t mode);
int RemoveFolder(const std::filesystem::path& path);
// `noReplace`: fails with EEXIST where something stands at `to` (MoveNoReplace).
int Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool noReplace = false);
// The one move that never lands over what stands at its new name (EEXIST then), which every
// set-aside makes: renameat2's no-replace, and where the filesystem has none (NFS, FUSE, an old
// kernel answer EINVAL or ENOSYS) a link at the new name, which fails where anything stands, then
// the old name removed; a folder, which takes no link, moves over an empty folder made for it.
// Where links are refused too, that refusal's errno. 0, or -1 with errno.
int MoveNoReplace(int fromFolder, const char* from, int toFolder, const char* to);
// While it lives, renameat2 answers every flag asked of it with `error` (EINVAL, ENOSYS), as a
// filesystem without them does; the moves above it go their other way. For tests; a child run is
// given the same by VELMORA_RENAME_FLAGS_REFUSED=EINVAL (or ENOSYS) in its environment.
class RenameFlagsRefused {
public:
    explicit RenameFlagsRefused(int error);
    ~RenameFlagsRefused();
    RenameFlagsRefused(const RenameFlagsRefused&) = delete;
    RenameFlagsRefused& operator=(const RenameFlagsRefused&) = delete;

private:
    int _previous;
};

// Whatever stands at `path` where a folder belongs and is no folder is set aside with its line, as
// the walk sets aside what stands in a folder's place ("... and the folder counts as missing").
// True when nothing but a folder stands there then.
bool SetAsideInAFoldersPlace(const std::filesystem::path& path, std::string_view owner);
// What stands there, in a log line's words: "a file", "a link", "a named pipe", "a socket"...
std::string KindOf(mode_t mode);
// A folder, opened for listing (O_RDONLY|O_DIRECTORY); beneath the data folder never through a
// link, a link at it set aside as one above it is.
int OpenFolder(const std::filesystem::path& folder);

} // namespace engine::Files::Places
