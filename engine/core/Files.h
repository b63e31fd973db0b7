#pragma once
#include "engine/core/FilePlaces.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine::Files {

// What the app makes under its data folder is its user's alone: records readable by no one
// else, folders no one else may enter. A folder that already stands keeps its own mode.
inline constexpr mode_t RecordMode = 0600;
inline constexpr mode_t FolderMode = Places::OwnFolderMode;
// What it writes anywhere else (the packer's build, a tool's output) is for every user of the
// machine as the umask allows: these modes before the umask.
inline constexpr mode_t SharedRecordMode = 0666;
inline constexpr mode_t SharedFolderMode = 0777;
// The mode a new file or folder at `path` takes: the private one in the data folder (and for the
// data folder itself), the shared one elsewhere.
mode_t RecordModeFor(const std::filesystem::path& path);
mode_t FolderModeFor(const std::filesystem::path& folder);

// Makes the folder and every missing folder above it (FolderModeFor; those that stand are left
// as they are). True when one was made; `ec` says why one could not be. Beneath the data folder
// every folder is reached through the data folder's handle without following a link (a link at
// a folder is set aside with its line and the folder made in its place).
bool MakeFolders(const std::filesystem::path& folder, std::error_code& ec);
// The same with `mode` for the folders made outside the data folder (the data folder itself is
// made with FolderMode).
bool MakeFolders(const std::filesystem::path& folder, std::error_code& ec, mode_t mode);

// Writes the whole file through a temporary file beside it, flushed, then renamed over the
// target, so a crash leaves either the old or the new content. Creates missing folders.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
// The same, the file carrying exactly `permissions` from its creation (not widened by the
// umask nor narrowed after the fact), e.g. owner-only for secrets.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::filesystem::perms permissions);

// A record that more than one process may keep (two apps on one data folder): under an
// advisory lock on "<name>.lock" beside it, which every WriteMerged of the file takes, the text
// on the disk (none when missing or unreadable) is handed to `compose`, and what it gives is
// written as WriteAtomic writes. So a writer folds in what another wrote since and no two
// read-merge-writes interleave. The lock is held only for that; a lock held longer than
// MergeLockWait is not waited for (the write goes ahead, logged). None from `compose` writes
// nothing and counts as done.
using Compose = std::function<std::optional<std::string>(const std::optional<std::string>& onDisk)>;
inline constexpr int MergeLockWaitMs = 2000;
bool WriteMerged(const std::filesystem::path& path, const Compose& compose);

// Through a temporary file and a rename like WriteAtomic, so a reader never sees half a file,
// but not forced to the disk: for output that is rebuilt from its sources after a crash.
bool WriteReplacing(const std::filesystem::path& path, std::string_view content);

// Removes what killed writers of `path` left beside it: the temporary files WriteAtomic names
// after it, except those of this process and of any other process still writing them. With
// `wipe`, each is overwritten with zeros and forced to the disk before it goes (for secrets).
// Returns how many were removed. Stores call it when they open their file.
int RemoveTemporaries(const std::filesystem::path& path, bool wipe = false);
// What a writer killed after its temporary file was written but before the rename left: the
// newest temporary of `path` (of a process that is gone) that is not older than `path`, or
// stands where `path` is missing, is read as the store reads `path` (ReadStored's reader, never
// more than `cap` bytes) and moved over `path` only when `whole` accepts it, which must be the
// rule the store applies when it loads `path`. One it refuses (over the cap, cut off, damaged)
// is set aside as "<temporary>.damaged-<n>" with one line and `path` stays as it was; every
// other abandoned temporary is removed, as is every one when `whole` is empty (content that
// cannot be checked). A live process's temporary is never touched. Runs under the lock
// WriteMerged takes, so no merged write of `path` reads or replaces it meanwhile; when that lock
// is held too long the temporaries are left for the next start. `owner` names the caller in the
// log lines. True when a temporary was taken. Stores whose records can be checked call it when
// they open their file.
bool TakeNewerTemporary(const std::filesystem::path& path, std::size_t cap,
                        const std::function<bool(std::string_view)>& whole, std::string_view owner);
// Removes a copy the app keeps of something it fetches again (a cache's file): a file there goes
// without a word; anything else (a link, a pipe, a folder) is set aside as "<name>.damaged-<n>"
// with one line naming `owner`, never removed unseen nor followed. False when something is left.
// `then` ends that line ("it is fetched again").
bool Discard(const std::filesystem::path& path, std::string_view owner, std::string_view then = "it is fetched again");
// Removes a folder the app keeps (a game's cached files) and all it holds, reached beneath the
// data folder and never through a link at any depth: a link there is removed itself, never what
// it leads to. Each thing removed that is no file nor folder (a link, a pipe...), and each folder
// whose name ends in `fileSuffix` (where a file is named), gets a line naming `owner`. Anything
// but a folder at `folder` itself is set aside as "<name>.damaged-<n>" with its line. True when
// nothing stays (nothing there counts).
bool RemoveAll(const std::filesystem::path& folder, std::string_view owner, std::string_view fileSuffix = {});
// Whether anything stands at `path` (a link counts as itself, never followed), reached as every
// path beneath the data folder is.
bool Exists(const std::filesystem::path& path);
// Removes what stands at `path`: a folder with all it holds (RemoveAll, `owner` naming the caller
// in its lines), anything else by its own name (a link itself, never what it leads to). True when
// nothing stands there then.
bool Remove(const std::filesystem::path& path, std::string_view owner = "Files");
// Removes the folder `path` when it holds nothing (reached as every folder beneath the data folder
// is); true when it went.
bool RemoveEmptyFolder(const std::filesystem::path& path);
// The names in a folder, listed through a handle that follows no link beneath the data folder;
// none when it cannot be listed.
std::vector<std::string> Names(const std::filesystem::path& folder);
// What a look at a path found.
struct Looked {
    enum class Kind { Missing, File, Folder, Link, Other };
    Kind kind = Kind::Missing;
    std::uintmax_t size = 0;              // a file's bytes
    std::chrono::nanoseconds modified{0}; // its last change, since the epoch
    std::filesystem::perms permissions = std::filesystem::perms::none;
    bool IsFile() const { return kind == Kind::File; }
    bool IsFolder() const { return kind == Kind::Folder; }
    bool Stands() const { return kind != Kind::Missing; }
};
// What stands at `path`. Beneath the data folder it is the thing itself, reached as every path
// there is (a link is a link, never followed); elsewhere it is what the path leads to, as the
// system reads it (what the app ships may be linked into place). Missing when it cannot be looked
// at.
Looked Look(const std::filesystem::path& path);
// What a folder holds, each thing's kind as it stands there (a link is a link, never followed),
// listed as Names lists; none when it cannot be listed (`opened` false then).
struct Listed {
    std::string name;
    Looked::Kind kind = Looked::Kind::Other;
};
std::vector<Listed> List(const std::filesystem::path& folder, bool* opened = nullptr);
// Takes every permission of the group and of others from the file at `path`, through the
// descriptor the layer opened and looked at: never through a link, never a file with another name
// (whose other name would be narrowed too). `error` holds the errno of a failure.
enum class Narrowing {
    Missing,    // nothing stands there
    Narrow,     // it was its owner's alone already
    Narrowed,   // it is now
    SecondName, // a file with another name (a hard link): left as it is
    NotAFile,   // a link or anything else but a file: left as it is
    Failed,     // it could not be opened or changed
};
Narrowing NarrowToOwner(const std::filesystem::path& path, int& error);
// Whether a regular file (no link) stands at `path`, reached as every path beneath the data
// folder is (a link at a folder above it is set aside, and nothing stands there then).
bool IsFile(const std::filesystem::path& path);
// Sets a file's times to now, as a cache marks what it served last: never through a link at any
// depth, and never a file with another name (whose other name would show the change too).
bool MarkUsed(const std::filesystem::path& path);
// Overwrites a regular file in place with zeros, forced to the disk; a file with another name
// (a hard link) is not overwritten but its name removed, with a line. False on any failure.
bool WipeFile(const std::filesystem::path& path);
// Moves a damaged file aside as "<name>.damaged-<n>" (the first free n) so that no later write
// replaces what may still be recovered by hand; `owner` names the caller in the log lines,
// `reason` says what is wrong (never the file's content). False when it could not be moved.
bool KeepAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason);

// Writes the whole file as a new file (CreateFresh) and forces it to the disk (for callers that
// rename it themselves, like a journal rebuilt beside the live one). False on any failure.
bool WriteDurably(const std::filesystem::path& path, std::string_view content, std::string_view owner = "Files");

// The start of the names of the temporary files through which process `pid` writes `path`
// ("<name>.tmp<pid>-"); WriteAtomic adds an unforeseen part. The pid tells the clean-up of a
// killed writer's temporaries whose they were.
std::filesystem::path TemporaryPrefix(const std::filesystem::path& path, long pid);

// Forces a file's content to the disk (it is opened for reading only); false on any failure.
bool SyncFile(const std::filesystem::path& path);
// Forces what was written through an open descriptor to the disk; false on failure.
bool SyncDescriptor(int fd);
// Moves `from` to `to`, replacing a file at `to` in one step; a link or anything else but a
// file there is set aside first with one line naming `owner` (never replaced unseen, and a link
// is never what the record becomes). False on failure.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view owner = "Files");
// What OpenChecked found at a path.
struct Opened {
    enum class Outcome {
        Opened,  // `fd` is open on a regular file (the caller closes it)
        Missing, // nothing stands there (and nothing was to be made)
        Refused, // something other than a regular file stands there: left as it is, not opened
        Failed,  // the system refused the open (`error` says why)
    };
    Outcome outcome = Outcome::Failed;
    int fd = -1;
    std::string reason; // what was found, when refused: "not a regular file but a named pipe", ...
    int error = 0;      // errno of a failed or missing open
    bool IsOpen() const { return fd >= 0; }
};
// The one open of a file under the data folder, for reading, writing or appending (`flags` as
// for open(2)): it never waits on what stands at `path` and never acts on a device. A regular
// file (or, for reading only, a link to one) is opened; with O_CREAT nothing there becomes a new
// file (never through a link). An open for writing refuses a link ("a link, which is not
// followed here"): what it leads to may lie outside the data folder. Anything else (a named pipe, a device, a folder, a socket,
// a link that leads to no file) is refused before it is opened, and checked again on the open
// descriptor for what was put there meanwhile. A refusal writes one line naming what was found
// with `owner` ("<owner>: refused <path> (<reason>); it is left where it is"); an empty `owner`
// leaves the line to the caller, which says what it does instead.
Opened OpenChecked(const std::filesystem::path& path, int flags, mode_t mode, std::string_view owner);
// Makes `path` a new, empty file for writing with `mode`: never through a link, never over
// anything that stands there. When something stands there it is left as it is and the answer
// is Refused, `reason` naming it ("a link", "a file", "a named pipe"...), without a line.
Opened CreateNew(const std::filesystem::path& path, mode_t mode);
// The same for a name of the caller's own that an earlier write may have left (a download's
// part, a journal's rebuild): a file standing there is removed; a link or anything else is set
// aside as "<name>.damaged-<n>" with one line naming `owner`, so what it leads to is never
// written. Refused (with its line) only when what stands there cannot be moved.
Opened CreateFresh(const std::filesystem::path& path, mode_t mode, std::string_view owner);

// A part of a name no one can foresee: `length` letters and digits drawn from the system's
// random source (twelve carry about 71 bits), as mkostemps draws its names.
std::string UnforeseenPart(std::size_t length = 12);
// The one loop that finds a free name for something new, "<prefix><unforeseen part><suffix>":
// `make` makes it at the name it is given (a file with O_EXCL, a folder with mkdir, never
// through a link) and gives 0, or the errno of its failure. A name taken (EEXIST) is passed over
// for another; since no one can foresee the names, what was planted beside it costs nothing. Any
// other failure ends the search. The name made, or none with `error` holding the errno.
std::optional<std::filesystem::path> MakeUnderNewName(const std::filesystem::path& prefix, std::string_view suffix,
                                                      const std::function<int(const std::filesystem::path&)>& make,
                                                      int& error);
// A new, empty file for writing with `mode` at "<prefix><unforeseen part><suffix>" (CreateNew):
// `made` holds its name when it is open; a failure's `error` says why.
Opened CreateUnderNewName(const std::filesystem::path& prefix, std::string_view suffix, mode_t mode,
                          std::filesystem::path& made);
// A new folder with `mode` at "<prefix><unforeseen part>"; its name, or none with `ec` set.
std::optional<std::filesystem::path> MakeFolderUnderNewName(const std::filesystem::path& prefix, mode_t mode,
                                                            std::error_code& ec);

// Opens `path` for appending (created when missing) through OpenChecked; -1 on failure. A link
// in its place is set aside with one line and the file begun anew: what it leads to is never
// appended to.
// AppendAll writes every byte through it, CloseFile closes it (false when the system reports an
// error).
// Without `sayRefusal` a refusal's line is left to the caller.
Opened OpenForAppend(const std::filesystem::path& path, std::string_view owner = "Files", bool sayRefusal = true);
bool AppendAll(int fd, std::string_view content);
bool CloseFile(int fd);

// The whole file, or nothing when it is missing or unreadable. For content and the system's
// files: a file the app stored itself is read through ReadStored, with its kind's cap. Under the
// data folder it is opened through OpenChecked (a pipe or a device there reads as nothing, with
// its line); elsewhere as it stands (a pipe given on the command line is read to its end).
std::optional<std::string> Read(const std::filesystem::path& path);
// The same, `error` holding the errno of a read that failed (ENOENT where nothing stands).
std::optional<std::string> Read(const std::filesystem::path& path, int& error);

// A file the app keeps for itself (progress, preferences, secrets, schedules, caches), as
// ReadStored found it.
struct StoredText {
    enum class Outcome {
        Read,       // `text` holds the whole file
        Missing,    // nothing stands there
        Refused,    // no regular file or over the cap: kept aside, logged
        Unreadable, // a regular file that cannot be opened or read (left where it is)
    };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string reason; // what was found, when refused: "not a regular file but a named pipe", ...
    bool IsRead() const { return outcome == Outcome::Read; }
};
// Reads a stored file without ever waiting on what stands in its place: anything but a regular
// file (or a link to one), such as a named pipe, a device or a folder, and a file of more than
// `cap` bytes is refused and kept aside as a damaged file is (KeepAside, `owner` naming the
// caller in its line), so the caller starts as with a damaged file. Nothing past the cap is read.
// Every read of a file the app stored itself goes through here, with the cap of its kind.
// `Refusal::Leave` leaves a refused file where it is, with one line (a file the app must not
// move, such as an older release's). `Refusal::Report` neither moves it nor writes a line: the
// caller, which removes or replaces it itself, says what it does with it (from `reason`).
enum class Refusal { KeepAside, Leave, Report };
StoredText ReadStored(const std::filesystem::path& path, std::size_t cap, std::string_view owner,
                      Refusal refusal = Refusal::KeepAside);
// True when a file stands at `path` that this process may not open (EACCES, EPERM): not
// damaged, only closed to this run. A store that finds its record so leaves it as it is and keeps
// its changes in memory; nothing is moved or written over it (TakeNewerTemporary, WriteMerged).
bool CannotBeRead(const std::filesystem::path& path);

// What a picture the app stored (a drawing, a painted page, an icon, a downloaded picture) may
// weigh: a screen-sized PNG takes a few megabytes at most.
inline constexpr std::size_t StoredPictureCap = std::size_t(64) << 20;

// Where an open or a rename of the table lands: the path as the caller named it (what a test
// looks at), and the folder and name the layer reached it by (beneath the data folder, its
// handle; elsewhere AT_FDCWD and the path), which the system's call takes.
struct At {
    const char* path;
    int folder;
    const char* name;
};

// The plain system calls the writers above (and ReadStored's open and close) go through, once
// the layer has reached the place and made its checks (a path beneath the data folder walked
// from its handle, a temporary still the file written). Tests replace them to make a write or a
// read fail part-way or to see the order of the calls; everything else keeps the host's.
struct Operations {
    std::function<int(const At& file, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const At& from, const At& to)> rename; // replaces what stands at `to`
    // The folder that lists the files process `pid` holds open ("/proc/<pid>/fd"), read by the
    // clean-up of temporaries; one that cannot be listed counts as holding them.
    std::function<std::filesystem::path(long pid)> openFiles;
    // Reads of stored files, which may grow while they are read.
    std::function<ssize_t(int fd, void* data, std::size_t size, off_t offset)> pread;
};

// The host's calls.
Operations SystemOperations();
// The calls the writers make while this lives. Not to be made while another thread writes.
class ScopedOperations {
public:
    explicit ScopedOperations(Operations operations);
    ~ScopedOperations();
    ScopedOperations(const ScopedOperations&) = delete;
    ScopedOperations& operator=(const ScopedOperations&) = delete;

private:
    Operations _previous;
};

// True when `name` is a plain file name: no separators, not empty, not "." or "..".
bool IsPlainFileName(std::string_view name);

} // namespace engine::Files
