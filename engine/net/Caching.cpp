/*
 * Keeps downloaded bundles on disk, one folder per bundle name and hash inside a cache folder,
 * with the bytes in a file named __data. The list of caches and the one chosen for writing live in
 * CachingState, which is reached through the current engine. Lookups and removals walk the caches
 * in list order, while Store writes to the current cache alone and then evicts the least recently
 * used versions above its limit. FindCachedFile renews a file's write time, which is what eviction
 * sorts by.
 */
#include "engine/net/Caching.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/CachingState.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;
using detail::CachingState;

namespace detail {

CachingState* CachingState::Get()
{
    if (!Engine::HasCurrent()) return nullptr;
    return &Engine::Current().Service<CachingState>();
}

// Adds up the regular files of the whole tree. A missing folder gives 0, a file whose size cannot
// be read is left out, and an error in the walk itself ends it with the sum so far.
int64_t CachingState::FolderSize(const fs::path& path)
{
    std::error_code ec;
    int64_t total = 0;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            auto size = it->file_size(sizeError);
            if (!sizeError) total += int64_t(size);
        }
    }
    return total;
}

// Deletes what is in the folder but keeps the folder itself, so a registered cache stays in place.
// One entry that cannot be removed does not stop the others; it only turns the result to false.
bool CachingState::ClearFolder(const fs::path& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    bool ok = true;
    for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
        if (removeError) ok = false;
    }
    return ok && !ec;
}

} // namespace detail

namespace {

// Gives a path one spelling, so that AddCache and GetCacheByPath can compare paths with ==. Only
// the text is worked on: links are not resolved and the folder need not exist. With /w as the
// working directory, "x/../a/" becomes "/w/a".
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

// Storing, lookup and removal share this layout, and GetCachedVersions reads the hash back from
// the folder name, so the two must change together.
fs::path VersionFolder(const fs::path& cache, const std::string& name, Hash128 hash)
{
    return cache / name / hash.ToString();
}

// Brings a cache back to its limit by deleting the least recently used versions, but not keep, the
// file just stored. With a limit of 100 and versions of 40 (oldest), 50 and 30 (just stored), the
// 120 in use become 80 after the first removal and the loop stops.
void EvictWithin(const CachingState::Entry& cache, const fs::path& keep)
{
    int64_t used = CachingState::FolderSize(cache.path);
    if (used <= cache.maxSize) return;
    struct Item {
        fs::path folder;
        fs::file_time_type used;
        int64_t size;
    };
    std::vector<Item> items;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(cache.path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code e;
        if (it->path().filename() != "__data" || !it->is_regular_file(e)) continue;
        if (it->path() == keep) continue;
        items.push_back({it->path().parent_path(), it->last_write_time(e), int64_t(it->file_size(e))});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.used < b.used; });
    for (auto& item : items) {
        if (used <= cache.maxSize) break;
        std::error_code e;
        fs::remove_all(item.folder, e);
        if (!e) used -= item.size;
        // An emptied bundle folder goes too.
        std::error_code e2;
        if (fs::is_empty(item.folder.parent_path(), e2) && !e2) fs::remove(item.folder.parent_path(), e2);
    }
}

} // namespace

// Registers a folder, creating it when needed. A folder already registered gives back its existing
// handle instead of a second entry. A cache added while none is current becomes the current one.
Cache Caching::AddCache(const fs::path& path)
{
    auto* state = CachingState::Get();
    if (!state || path.empty()) return {};
    auto normal = Normal(path);
    for (auto& e : state->caches)
        if (e.path == normal) return Cache{e.handle};
    std::error_code ec;
    fs::create_directories(normal, ec);
    if (!fs::is_directory(normal, ec)) {
        Log::Error("Caching: cannot create cache folder " + normal.string());
        return {};
    }
    CachingState::Entry entry{state->nextHandle++, normal, DefaultMaximumAvailableStorageSpace};
    state->caches.push_back(entry);
    if (!state->current) state->current = entry.handle;
    return Cache{entry.handle};
}

Cache Caching::GetCacheByPath(const fs::path& path)
{
    auto* state = CachingState::Get();
    if (!state) return {};
    auto normal = Normal(path);
    for (auto& e : state->caches)
        if (e.path == normal) return Cache{e.handle};
    return {};
}

Cache Caching::GetCacheAt(int index)
{
    auto* state = CachingState::Get();
    if (!state || index < 0 || index >= int(state->caches.size())) return {};
    return Cache{state->caches[size_t(index)].handle};
}

int Caching::CacheCount()
{
    auto* state = CachingState::Get();
    return state ? int(state->caches.size()) : 0;
}

std::vector<std::string> Caching::GetAllCachePaths()
{
    std::vector<std::string> paths;
    if (auto* state = CachingState::Get())
        for (auto& e : state->caches) paths.push_back(e.path.string());
    return paths;
}

// Only unregisters the cache; its files stay on disk. The current cache can go only when it is the
// last one, and current then returns to 0, which means none is chosen.
bool Caching::RemoveCache(Cache cache)
{
    auto* state = CachingState::Get();
    if (!state || !state->Find(cache.Handle)) return false;
    if (state->current == cache.Handle && state->caches.size() > 1) {
        Log::Error("Caching: the current cache for writing cannot be removed");
        return false;
    }
    std::erase_if(state->caches, [&](const CachingState::Entry& e) { return e.handle == cache.Handle; });
    if (state->current == cache.Handle) state->current = 0;
    return true;
}

// When none is current this picks the first in the list, or for an empty list adds a BundleCache
// folder under the persistent data path. A mere query can therefore create a folder.
Cache Caching::CurrentCacheForWriting()
{
    auto* state = CachingState::Get();
    if (!state) return {};
    if (!state->current || !state->Find(state->current)) {
        if (!state->caches.empty()) state->current = state->caches.front().handle;
        else return AddCache(Application::PersistentDataPath() / "BundleCache");
    }
    return Cache{state->current};
}

bool Caching::SetCurrentCacheForWriting(Cache cache)
{
    auto* state = CachingState::Get();
    if (!state || !state->Find(cache.Handle)) return false;
    state->current = cache.Handle;
    return true;
}

bool Caching::Ready() { return CachingState::Get() != nullptr; }

bool Caching::ClearCache()
{
    auto* state = CachingState::Get();
    if (!state) return false;
    bool ok = true;
    // ClearFolder stands on the left of && so that it runs for each cache even after one has
    // failed.
    for (auto& e : state->caches) ok = CachingState::ClearFolder(e.path) && ok;
    return ok;
}

bool Caching::ClearCachedVersion(const std::string& bundleName, Hash128 hash)
{
    auto* state = CachingState::Get();
    if (!state || !SafeName(bundleName)) return false;
    bool found = false;
    for (auto& e : state->caches) {
        std::error_code ec;
        auto folder = VersionFolder(e.path, bundleName, hash);
        if (fs::exists(folder, ec)) {
            found = fs::remove_all(folder, ec) > 0 || found;
        }
    }
    return found;
}

bool Caching::ClearAllCachedVersions(const std::string& bundleName)
{
    auto* state = CachingState::Get();
    if (!state || !SafeName(bundleName)) return false;
    bool found = false;
    for (auto& e : state->caches) {
        std::error_code ec;
        if (fs::exists(e.path / bundleName, ec)) found = fs::remove_all(e.path / bundleName, ec) > 0 || found;
    }
    return found;
}

bool Caching::ClearOtherCachedVersions(const std::string& bundleName, Hash128 keep)
{
    bool any = false;
    for (auto hash : GetCachedVersions(bundleName))
        if (hash != keep) any = ClearCachedVersion(bundleName, hash) || any;
    return any;
}

// Reads the hashes back from folder names. A folder counts only with a __data file in it and a
// name that parses to a non-zero hash, and a version present in several caches is listed once.
std::vector<Hash128> Caching::GetCachedVersions(const std::string& bundleName)
{
    std::vector<Hash128> versions;
    auto* state = CachingState::Get();
    if (!state || !SafeName(bundleName)) return versions;
    for (auto& e : state->caches) {
        std::error_code ec;
        for (auto it = fs::directory_iterator(e.path / bundleName, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            std::error_code fe;
            if (!fs::is_regular_file(it->path() / "__data", fe)) continue;
            auto hash = Hash128::Parse(it->path().filename().string());
            if (hash.IsValid() && std::find(versions.begin(), versions.end(), hash) == versions.end())
                versions.push_back(hash);
        }
    }
    return versions;
}

// Takes a URL or a bare name, since BundleNameFromUrl leaves a plain name unchanged. Unlike
// FindCachedFile it does not renew the write time, so asking does not shield a version from
// eviction.
bool Caching::IsVersionCached(const std::string& urlOrName, Hash128 hash)
{
    auto name = BundleNameFromUrl(urlOrName);
    auto* state = CachingState::Get();
    if (!state || !hash.IsValid() || !SafeName(name)) return false;
    for (auto& e : state->caches) {
        std::error_code ec;
        if (fs::is_regular_file(VersionFolder(e.path, name, hash) / "__data", ec)) return true;
    }
    return false;
}

bool Caching::IsVersionCached(const CachedAssetBundle& bundle) { return IsVersionCached(bundle.Name, bundle.Hash); }

std::string Caching::BundleNameFromUrl(const std::string& url)
{
    // The query and fragment are cut first because they may hold slashes themselves:
    // "a/b.bundle?p=x/y" gives "b.bundle". With neither present, end is npos and substr takes the
    // whole text.
    auto end = url.find_first_of("?#");
    std::string path = url.substr(0, end);
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<fs::path> Caching::FindCachedFile(const std::string& bundleName, Hash128 hash)
{
    auto* state = CachingState::Get();
    if (!state || !hash.IsValid() || !SafeName(bundleName)) return std::nullopt;
    for (auto& e : state->caches) {
        auto file = VersionFolder(e.path, bundleName, hash) / "__data";
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        // Eviction goes by last use.
        fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
        return file;
    }
    return std::nullopt;
}

std::optional<fs::path> Caching::Store(const std::string& bundleName, Hash128 hash, const std::vector<uint8_t>& bytes)
{
    if (!hash.IsValid() || !SafeName(bundleName)) {
        Log::Warning("Caching: bundle \"" + bundleName + "\" cannot be cached under this name");
        return std::nullopt;
    }
    // This must come before Find: it may add a cache to the list, and a growing vector moves its
    // entries, which would leave an earlier entry pointer dangling.
    auto cache = CurrentCacheForWriting();
    auto* state = CachingState::Get();
    auto* entry = state ? state->Find(cache.Handle) : nullptr;
    if (!entry || entry->readOnly) return std::nullopt;
    // A bundle over the whole limit is refused before writing; eviction would otherwise delete the
    // other versions and still not get under the limit.
    if (int64_t(bytes.size()) > entry->maxSize) {
        Log::Warning("Caching: bundle \"" + bundleName + "\" is larger than the cache limit; not cached");
        return std::nullopt;
    }
    auto file = VersionFolder(entry->path, bundleName, hash) / "__data";
    if (!Files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        Log::Warning("Caching: cannot write " + file.string());
        return std::nullopt;
    }
    EvictWithin(*entry, file);
    return file;
}

} // namespace engine
