/*
 * Keeps downloaded bundles on disk in registered folders and finds, clears and evicts them there.
 * The shared state belongs to the current engine: a list of folders with handles and limits, the
 * handle written to, and a record of folders used by earlier runs. Look-ups open the default
 * folder first when none is registered, then search the folders in order. Store hands its bytes to
 * a background write, and eviction runs once that write has succeeded. Code that reads or deletes
 * bundle files therefore waits for pending writes first.
 */
#include "engine/net/BundleCache.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/BundleCacheState.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;
using detail::BundleCacheState;

namespace {

// Each file beneath `folder` (at any depth, through no link), with what a look at it found.
template <class Each>
void ForEachFile(const fs::path& folder, Each each)
{
    for (const auto& thing : Files::List(folder)) {
        const auto path = folder / thing.name;
        if (thing.kind == Files::Looked::Kind::Folder) {
            ForEachFile(path, each);
        } else if (const auto looked = thing.kind == Files::Looked::Kind::File ? Files::Look(path) : Files::Looked{};
                   looked.IsFile()) {
            // The second look supplies the size and time, and a file that went away after the
            // listing is passed over.
            each(path, looked);
        }
    }
}

} // namespace

namespace detail {

BundleCacheState* BundleCacheState::Get()
{
    if (!Engine::HasCurrent()) return nullptr;
    return &Engine::Current().Service<BundleCacheState>();
}

// Counts every file found, not just bundle data, so stray files in a cache folder use up its limit
// too.
int64_t BundleCacheState::FolderSize(const fs::path& path)
{
    int64_t total = 0;
    ForEachFile(path, [&](const fs::path&, const Files::Looked& looked) { total += int64_t(looked.size); });
    return total;
}

bool BundleCacheState::ClearFolder(const fs::path& path)
{
    const auto looked = Files::Look(path);
    // Nothing at the path counts as cleared, so a cache whose folder has vanished does not make
    // the clearing fail.
    if (!looked.Stands()) return true;
    // Beneath the data folder a link in the folder's place is never followed: what it leads to
    // is not the cache's.
    if (!looked.IsFolder()) return false;
    // A failed removal is remembered but does not stop the loop, so one stuck item does not keep
    // the others on disk. The folder itself stays, ready for the next store.
    bool ok = true;
    for (const auto& thing : Files::List(path)) {
        const bool folder = thing.kind == Files::Looked::Kind::Folder;
        if (!(folder ? Files::RemoveAll(path / thing.name, "Bundle cache") : Files::Discard(path / thing.name, "Bundle cache")))
            ok = false;
    }
    return ok;
}

} // namespace detail

namespace {

// Folders are compared with ==, so paths must pass through here before they are registered, looked
// up or recorded. The clean-up works on the text alone: "a/./b/../c" ends in "a/c", but links are
// not resolved, so a folder reached by two links counts as two.
fs::path Normal(const fs::path& path)
{
    std::error_code ec;
    auto absolute = fs::absolute(path, ec);
    auto normal = (ec ? path : absolute).lexically_normal();
    if (normal.filename().empty() && normal.has_parent_path()) normal = normal.parent_path(); // "a/" is "a"
    return normal;
}

// Bundle names and hashes become folder names, so they must be plain names.
bool SafeName(const std::string& name) { return Files::IsPlainFileName(name); }

// Checks nothing itself: callers must have passed the name through SafeName, or the joined path
// could leave the cache folder.
fs::path VersionFolder(const fs::path& cache, const std::string& name, Hash128 hash)
{
    return cache / name / hash.ToString();
}

// Removes the least recently used versions until the cache fits its limit. With a limit of 100 and
// files of 20, 25 and 85, the last just stored, the total of 130 falls to 110 and then 85, where
// it stops.
void EvictWithin(const BundleCacheState::Entry& cache, const fs::path& keep)
{
    int64_t used = BundleCacheState::FolderSize(cache.path);
    if (used <= cache.maxSize) return;
    struct Item {
        fs::path folder;
        std::chrono::nanoseconds used;
        int64_t size;
    };
    std::vector<Item> items;
    ForEachFile(cache.path, [&](const fs::path& file, const Files::Looked& looked) {
        // The file just stored is never a candidate, so a store cannot evict its own bundle. Files
        // with other names count toward the total but are not candidates either, so the cache can
        // stay above its limit.
        if (file.filename() != "__data" || file == keep) return;
        items.push_back({file.parent_path(), looked.modified, int64_t(looked.size)});
    });
    // The modification time stands for the last use, which is why FindCachedFile marks each file
    // it hands out.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.used < b.used; });
    for (auto& item : items) {
        if (used <= cache.maxSize) break;
        // Space is subtracted only when the removal worked; otherwise the loop goes on to the next
        // oldest version.
        if (Files::RemoveAll(item.folder, "Bundle cache")) used -= item.size;
        // An emptied bundle folder goes too (one that still holds something stays).
        Files::RemoveEmptyFolder(item.folder.parent_path());
    }
}

// The folders other than the default that bundles were stored in, kept in the data folder: a
// folder the app registers only once its start-up work is done (the HTTP library's) would
// otherwise be unknown to a look-up made before that, and its bundles downloaded again.
fs::path FoldersRecord() { return Application::PersistentDataPath() / "BundleCacheFolders.txt"; }

std::string RecordedForm(const fs::path& folder)
{
    const fs::path data = Normal(Application::PersistentDataPath());
    const fs::path relative = folder.lexically_relative(data);
    // Folders inside the data folder are written relative to it, so the record still holds if the
    // data folder moves. With data in "/data", "/data/Http" becomes "Http", while "/other/x" would
    // start with ".." and is written in full.
    const bool inside = !relative.empty() && *relative.begin() != "..";
    return (inside ? relative : folder).generic_string();
}

// The record as this engine knows it, read from the data folder the first time it is asked for.
const std::vector<fs::path>& RecordedFolders(BundleCacheState& state)
{
    if (state.recordRead) return state.recordedFolders;
    // Set before the read, so a missing or unreadable record counts as empty and is not tried
    // again by this engine.
    state.recordRead = true;
    // A write of the record may still be pending, and reading before it ends could miss folders.
    BackgroundWrites::Wait(FoldersRecord());
    // A line per cache folder.
    const auto stored = Files::ReadStored(FoldersRecord(), std::size_t(1) << 20, "BundleCache");
    if (!stored.IsRead()) return state.recordedFolders;
    const std::string* text = &stored.text;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        // The last line counts even without a line break at its end.
        if (end == std::string::npos) end = text->size();
        const fs::path line(text->substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        // Normalized like registered folders, so that RecordFolder recognizes a folder it already
        // knows.
        state.recordedFolders.push_back(Normal(line.is_absolute() ? line : Application::PersistentDataPath() / line));
    }
    return state.recordedFolders;
}

// Called as a bundle is stored in `folder`: the folder joins the record when it is new there.
void RecordFolder(BundleCacheState& state, const fs::path& folder)
{
    // The default folder needs no record, since CurrentCacheForWriting opens it by itself when
    // nothing is registered.
    if (folder == Normal(Application::PersistentDataPath() / "BundleCache")) return;
    // The old record has to be loaded before the new folder is added: the file is rewritten whole
    // below, and folders not yet read would be lost from it.
    const auto& known = RecordedFolders(state);
    if (std::find(known.begin(), known.end(), folder) != known.end()) return;
    state.recordedFolders.push_back(folder);
    std::string text;
    for (const auto& recorded : state.recordedFolders) text += RecordedForm(recorded) + "\n";
    BackgroundWrites::Write(FoldersRecord(), std::move(text));
}

// With no folder registered yet, the default folder is the one earlier runs wrote to: open it
// before looking, or every run would download its bundles again.
BundleCacheState* StateWithDefaultCache()
{
    auto* state = BundleCacheState::Get();
    if (state && state->caches.empty()) BundleCache::CurrentCacheForWriting();
    return state;
}

} // namespace

Cache BundleCache::AddCache(const fs::path& path)
{
    auto* state = BundleCacheState::Get();
    if (!state || path.empty()) return {};
    auto normal = Normal(path);
    for (auto& e : state->caches)
        if (e.path == normal) return Cache{e.handle};
    std::error_code ec;
    // The error code is not used; the look that follows decides, so a folder that already exists
    // is fine.
    Files::MakeFolders(normal, ec);
    if (!Files::Look(normal).IsFolder()) {
        Log::Error("Bundle cache: cannot create cache folder " + normal.string());
        return {};
    }
    // Handles count up and are not reused, so a handle kept after RemoveCache cannot come to mean
    // another folder. The starting limit is 4 GiB.
    BundleCacheState::Entry entry{state->nextHandle++, normal, DefaultMaximumAvailableStorageSpace};
    state->caches.push_back(entry);
    // The first folder registered becomes the one written to; later ones leave that choice alone.
    if (!state->current) state->current = entry.handle;
    return Cache{entry.handle};
}

Cache BundleCache::GetCacheByPath(const fs::path& path)
{
    auto* state = BundleCacheState::Get();
    if (!state) return {};
    auto normal = Normal(path);
    for (auto& e : state->caches)
        if (e.path == normal) return Cache{e.handle};
    return {};
}

Cache BundleCache::GetCacheAt(int index)
{
    auto* state = BundleCacheState::Get();
    if (!state || index < 0 || index >= int(state->caches.size())) return {};
    return Cache{state->caches[size_t(index)].handle};
}

int BundleCache::CacheCount()
{
    auto* state = BundleCacheState::Get();
    return state ? int(state->caches.size()) : 0;
}

std::vector<std::string> BundleCache::GetAllCachePaths()
{
    std::vector<std::string> paths;
    if (auto* state = BundleCacheState::Get())
        for (auto& e : state->caches) paths.push_back(e.path.string());
    return paths;
}

bool BundleCache::RemoveCache(Cache cache)
{
    auto* state = BundleCacheState::Get();
    if (!state || !state->Find(cache.Handle)) return false;
    // The current cache may go only when it is the last one. The handle then returns to 0, and the
    // next CurrentCacheForWriting opens the default folder again.
    if (state->current == cache.Handle && state->caches.size() > 1) {
        Log::Error("Bundle cache: the current cache for writing cannot be removed");
        return false;
    }
    std::erase_if(state->caches, [&](const BundleCacheState::Entry& e) { return e.handle == cache.Handle; });
    if (state->current == cache.Handle) state->current = 0;
    return true;
}

Cache BundleCache::CurrentCacheForWriting()
{
    auto* state = BundleCacheState::Get();
    if (!state) return {};
    if (!state->current || !state->Find(state->current)) {
        if (!state->caches.empty()) {
            state->current = state->caches.front().handle;
        } else {
            // Added before the recorded folders because AddCache makes the first folder current;
            // in the other order an old folder would receive the new bundles.
            Cache opened = AddCache(Application::PersistentDataPath() / "BundleCache");
            // The other folders earlier runs stored bundles in are looked in too (the default
            // stays the one written to until another is made current).
            for (const auto& folder : RecordedFolders(*state)) {
                if (Files::Look(folder).IsFolder()) AddCache(folder);
            }
            return opened;
        }
    }
    return Cache{state->current};
}

bool BundleCache::SetCurrentCacheForWriting(Cache cache)
{
    auto* state = BundleCacheState::Get();
    if (!state || !state->Find(cache.Handle)) return false;
    state->current = cache.Handle;
    return true;
}

void BundleCache::SetCompressionEnabled(bool enabled)
{
    if (auto* state = BundleCacheState::Get()) state->compression = enabled;
}

bool BundleCache::CompressionEnabled()
{
    auto* state = BundleCacheState::Get();
    return !state || state->compression;
}

bool BundleCache::Ready() { return BundleCacheState::Get() != nullptr; }

bool BundleCache::ClearCache()
{
    auto* state = BundleCacheState::Get();
    if (!state) return false;
    bool ok = true;
    for (auto& e : state->caches) {
        // A write still under way could otherwise put a bundle back after the folder was cleared.
        BackgroundWrites::WaitUnder(e.path);
        // The call stands before "&& ok" so that the remaining caches are cleared even after one
        // has failed.
        ok = BundleCacheState::ClearFolder(e.path) && ok;
    }
    return ok;
}

bool BundleCache::ClearCachedVersion(const std::string& bundleName, Hash128 hash)
{
    auto* state = BundleCacheState::Get();
    if (!state || !SafeName(bundleName)) return false;
    bool found = false;
    for (auto& e : state->caches) {
        auto folder = VersionFolder(e.path, bundleName, hash);
        BackgroundWrites::WaitUnder(folder);
        // The removal is tried in each cache that has the version, and one success is enough for
        // true. With "found" placed first, the later copies would be left behind.
        if (Files::Exists(folder)) found = Files::RemoveAll(folder, "Bundle cache") || found;
    }
    return found;
}

bool BundleCache::ClearAllCachedVersions(const std::string& bundleName)
{
    auto* state = BundleCacheState::Get();
    if (!state || !SafeName(bundleName)) return false;
    bool found = false;
    for (auto& e : state->caches) {
        BackgroundWrites::WaitUnder(e.path / bundleName);
        if (Files::Exists(e.path / bundleName)) found = Files::RemoveAll(e.path / bundleName, "Bundle cache") || found;
    }
    return found;
}

bool BundleCache::ClearOtherCachedVersions(const std::string& bundleName, Hash128 keep)
{
    bool any = false;
    // GetCachedVersions opens the default folder if none is registered, so the caches that
    // ClearCachedVersion goes through are in place by then. The list is a copy, so deleting
    // folders during the loop does not disturb it.
    for (auto hash : GetCachedVersions(bundleName))
        if (hash != keep) any = ClearCachedVersion(bundleName, hash) || any;
    return any;
}

std::vector<Hash128> BundleCache::GetCachedVersions(const std::string& bundleName)
{
    std::vector<Hash128> versions;
    auto* state = StateWithDefaultCache();
    if (!state || !SafeName(bundleName)) return versions;
    for (auto& e : state->caches) {
        BackgroundWrites::WaitUnder(e.path / bundleName);
        for (const auto& name : Files::Names(e.path / bundleName)) {
            // A version folder without its data file, such as one left by an unfinished store, is
            // not reported as cached.
            if (!Files::IsFile(e.path / bundleName / name / "__data")) continue;
            auto hash = Hash128::Parse(name);
            // The same version may lie in several caches but is listed once; folder names that do
            // not parse to a valid hash are skipped.
            if (hash.IsValid() && std::find(versions.begin(), versions.end(), hash) == versions.end())
                versions.push_back(hash);
        }
    }
    return versions;
}

bool BundleCache::IsVersionCached(const std::string& urlOrName, Hash128 hash)
{
    // A plain name without slashes, "?" or "#" passes through unchanged, so callers may give
    // either form.
    auto name = BundleNameFromUrl(urlOrName);
    auto* state = StateWithDefaultCache();
    if (!state || !hash.IsValid() || !SafeName(name)) return false;
    for (auto& e : state->caches) {
        const auto file = VersionFolder(e.path, name, hash) / "__data";
        BackgroundWrites::WaitUnder(e.path); // a store in this cache may have evicted it
        if (Files::IsFile(file)) return true;
    }
    return false;
}

bool BundleCache::IsVersionCached(const CachedAssetBundle& bundle) { return IsVersionCached(bundle.Name, bundle.Hash); }

std::string BundleCache::BundleNameFromUrl(const std::string& url)
{
    // The query and fragment are cut off before the last slash is sought, so a slash inside them
    // does no harm: "assets/ui.bundle?from=a/b" gives "ui.bundle". Without either mark, end is
    // npos and the whole text is kept.
    auto end = url.find_first_of("?#");
    std::string path = url.substr(0, end);
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<fs::path> BundleCache::FindCachedFile(const std::string& bundleName, Hash128 hash)
{
    auto* state = StateWithDefaultCache();
    if (!state || !hash.IsValid() || !SafeName(bundleName)) return std::nullopt;
    for (auto& e : state->caches) {
        auto file = VersionFolder(e.path, bundleName, hash) / "__data";
        BackgroundWrites::WaitUnder(e.path); // a store in this cache may have evicted it
        // Caches are tried in the order they were registered. The first hit wins, and only that
        // copy is marked as used.
        if (!Files::IsFile(file)) continue;
        // Eviction goes by last use.
        Files::MarkUsed(file);
        return file;
    }
    return std::nullopt;
}

std::optional<fs::path> BundleCache::Store(const std::string& bundleName, Hash128 hash, const std::vector<uint8_t>& bytes)
{
    if (!hash.IsValid() || !SafeName(bundleName)) {
        Log::Warning("Bundle cache: bundle \"" + bundleName + "\" cannot be cached under this name");
        return std::nullopt;
    }
    // This may register folders and so grow the list, which can move its entries. The pointer to
    // the entry is therefore taken afterwards.
    auto cache = CurrentCacheForWriting();
    auto* state = BundleCacheState::Get();
    auto* entry = state ? state->Find(cache.Handle) : nullptr;
    if (!entry || entry->readOnly) return std::nullopt;
    // A bundle of exactly the limit is still accepted, and older ones then make room for it. One
    // byte more is refused here, before anything is written.
    if (int64_t(bytes.size()) > entry->maxSize) {
        Log::Warning("Bundle cache: bundle \"" + bundleName + "\" is larger than the cache limit; not cached");
        return std::nullopt;
    }
    auto file = VersionFolder(entry->path, bundleName, hash) / "__data";
    RecordFolder(*state, entry->path);
    // An earlier store of the same version must finish first, or the clean-up below could delete
    // the temporary file it is still writing.
    BackgroundWrites::Wait(file);
    Files::RemoveTemporaries(file); // a download killed while it was stored
    // Written and forced to the disk off this thread; whoever looks for it waits for it.
    BackgroundWrites::Write(file, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            [cache = *entry, file](bool written) {
                                // The callback holds its own copy of the entry, so it stays usable
                                // if the cache is removed or the list grows meanwhile. Eviction
                                // thus goes by the limit that held when the store began.
                                if (!written) Log::Warning("Bundle cache: cannot write " + file.string());
                                else EvictWithin(cache, file);
                            });
    // The write may still be pending at this point, so the path must not be opened without waiting
    // for it, as FindCachedFile does.
    return file;
}

} // namespace engine
