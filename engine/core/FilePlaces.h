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
// set-aside makes: renameat2's no-replace, and whatever else that answers (a filesystem without
// its flags, a filter), a way every writable filesystem has: a folder of its own made at the new
// name first (which fails where anything stands), then a plain rename into its place. No link is
// made and no name removed that the move did not make. 0, or -1 with errno.
int MoveNoReplace(int fromFolder, const char* from, int toFolder, const char* to);

// What came of setting a thing aside.
enum class SetAsideOutcome {
    Kept,    // moved to "<name>.damaged-<n>", the first free n
    Gone,    // what was seen no longer stands there (set aside by another, or replaced): nothing moved
    Refused, // it cannot be moved (errno says why)
};
// The one set-aside of the layer, for records and folders alike: the thing `seen` at `name` of
// `folder` (lstat's identity and kind) moves to the first free "<name>.damaged-<n>", never over
// what stands there. The app's threads take turns, and each moves only the thing it saw; one
// replaced between the look and the move goes back. `aside` gets the name it took.
SetAsideOutcome SetAsideAt(int folder, const std::string& name, const struct stat& seen, std::string& aside);
// The same at a path's place; `aside` the path it took.
SetAsideOutcome SetAside(const std::filesystem::path& path, const struct stat& seen, std::filesystem::path& aside);

// Whatever stands at `path` where a folder belongs and is no folder is set aside with its line, as
// the walk sets aside what stands in a folder's place ("... and the folder counts as missing").
// True when nothing but a folder stands there then.
bool SetAsideInAFoldersPlace(const std::filesystem::path& path, std::string_view owner);
// A folder of the app's own that its user cannot enter or list (a "chmod -R", a backup restored
// with other modes), open as `fd` (O_PATH is enough): given back the mode the app makes its
// folders with, through that handle, with one line naming `owner`. The walk mends each folder it
// reaches so. False when it is not the user's to change (it is left as it is).
bool MendFolder(int fd, const std::filesystem::path& shown, std::string_view owner);
// What stands there, in a log line's words: "a file", "a link", "a named pipe", "a socket"...
std::string KindOf(mode_t mode);
// A folder, opened for listing (O_RDONLY|O_DIRECTORY); beneath the data folder never through a
// link, a link at it set aside as one above it is.
int OpenFolder(const std::filesystem::path& folder);

} // namespace engine::Files::Places
