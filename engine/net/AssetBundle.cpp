/*
 * Opens zip archives held in memory as named bundles and turns their entries into typed objects.
 * Both load functions end in Open, which lists the bundle in a registry owned by the current
 * engine. A typed load looks among the kept objects first, then goes to a registered loader or to
 * AssetDecoders, and keeps what it gets. Unload reverses this: it delists the bundle, lets go of
 * objects and archive, then tells the listeners. A bundle's own state has no lock and belongs to
 * the frame thread; only the loader table is guarded, and workers read through a WorkerReader.
 */
#include "engine/net/AssetBundle.h"

#include "engine/core/AssetDecoders.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/AssetBundleManifest.h"
#include "engine/net/AssetBundleRequest.h"

#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include <zip.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace engine {

namespace {

// Entries larger than this are refused rather than read into memory.
constexpr zip_uint64_t kMaxEntrySize = 1ull << 30;

// CRC-32 (the zip polynomial), eight bytes a step through eight tables: a game's bundle of
// megabytes is checked in a millisecond or so, where a byte a step took several.
uint32_t Crc32(const uint8_t* data, size_t size)
{
    // Built once, on the first call. Table 0 is the usual byte table: for i = 128, seven shifts
    // bring c to 1 and the eighth step gives 0xEDB88320. Table k holds the effect of the same byte
    // followed by k zero bytes, each entry derived from the one in table k - 1.
    static const auto tables = [] {
        std::array<std::array<uint32_t, 256>, 8> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i)
            for (size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        return t;
    }();
    // Starting from all ones and inverting at the end makes the CRC of empty input 0.
    uint32_t crc = 0xFFFFFFFFu;
    size_t i = 0;
    // Whole steps of eight first, the rest bytewise below: 19 bytes take two steps, up to i = 16,
    // and then three single bytes.
    for (; i + 8 <= size; i += 8) {
        // Little-endian words, as the tables are laid out for.
        const uint32_t lo = crc ^ (uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 |
                                   uint32_t(data[i + 3]) << 24);
        const uint32_t hi = uint32_t(data[i + 4]) | uint32_t(data[i + 5]) << 8 | uint32_t(data[i + 6]) << 16 |
                            uint32_t(data[i + 7]) << 24;
        // The first byte of the step has seven more behind it and so goes through table 7; the
        // last has none and goes through table 0. The previous crc is already mixed into lo.
        crc = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^ tables[4][lo >> 24] ^
              tables[3][hi & 0xFF] ^ tables[2][(hi >> 8) & 0xFF] ^ tables[1][(hi >> 16) & 0xFF] ^ tables[0][hi >> 24];
    }
    for (; i < size; ++i) crc = tables[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A function-local static is built on first use, so loaders may be registered during static
// initialization, whatever the order of the source files.
std::mutex& LoaderMutex()
{
    static std::mutex m;
    return m;
}
// Callers hold LoaderMutex for as long as they touch the map or an iterator into it.
std::map<std::type_index, AssetBundle::Loader>& Loaders()
{
    static std::map<std::type_index, AssetBundle::Loader> loaders;
    return loaders;
}

} // namespace

namespace detail {
// The bundles loaded in the current engine; they close with it.
struct BundleRegistry {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    ~BundleRegistry()
    {
        // Unload erases the bundle from the registry's list, so the loop runs over a list moved
        // out of it and cannot be upset by that.
        auto bundles = std::move(loaded);
        loaded.clear();
        for (auto& b : bundles) b->Unload(true);
    }
    // Lookups never create the registry (they may run while the engine takes it down).
    static BundleRegistry* Find() { return Engine::HasCurrent() ? Engine::Current().FindService<BundleRegistry>() : nullptr; }
    // Used when a bundle is opened. Null without an engine: the bundle then loads all the same,
    // but is neither listed nor checked for a duplicate name.
    static BundleRegistry* Get() { return Engine::HasCurrent() ? &Engine::Current().Service<BundleRegistry>() : nullptr; }
};
} // namespace detail

// The zip handle reads straight from bytes without copying them, so the bytes must live longer
// than the handle. The destructor body runs before the members are destroyed, which gives that
// order.
struct AssetBundle::Archive {
    // Shared with the workers' readers, which may outlive the bundle's load.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    zip_t* zip = nullptr;
    std::vector<std::string> names;
    ~Archive()
    {
        // Discard closes the handle without writing anything back.
        if (zip) zip_discard(zip);
    }
};

// The constructor and destructor are defined here, where Archive is a complete type; the
// unique_ptr to it could not be destroyed from the header.
AssetBundle::AssetBundle() = default;

AssetBundle::~AssetBundle() = default;

// The common end of both load functions: refuses a duplicate name, opens the zip, collects its
// entry names and lists the bundle. Each failure returns null before anything is listed, and the
// archive goes with its unique_ptr.
std::shared_ptr<AssetBundle> AssetBundle::Open(std::unique_ptr<Archive> archive, std::string name,
                                              std::filesystem::path path)
{
    auto* registry = detail::BundleRegistry::Get();
    if (registry)
        for (auto& b : registry->loaded)
            if (b->_name == name) {
                Log::Error("AssetBundle: \"" + name + "\" cannot be loaded because a bundle of that name is already loaded");
                return nullptr;
            }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the property of archive->bytes.
    zip_source_t* source = zip_source_buffer_create(archive->bytes->data(), archive->bytes->size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        Log::Error("AssetBundle: \"" + name + "\" cannot be read");
        return nullptr;
    }
    // On success the handle takes over the source; on failure the source is still ours and has to
    // be freed by hand. The consistency check makes a zip whose directory and entry headers
    // disagree fail here rather than at a later read.
    archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive->zip) {
        Log::Error("AssetBundle: \"" + name + "\" is not a valid bundle (" + zip_error_strerror(&error) + ")");
        zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    zip_int64_t count = zip_get_num_entries(archive->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive->zip, zip_uint64_t(i), 0);
        if (!entry) continue;
        std::string n(entry);
        // Names ending in a slash are folders, which hold no data. Leaving them out means Contains
        // is false for them and no typed load reaches them.
        if (n.empty() || n.back() == '/') continue;
        archive->names.push_back(std::move(n));
    }
    // The constructor is private, so std::make_shared cannot call it.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->_name = std::move(name);
    bundle->_path = std::move(path);
    bundle->_archive = std::move(archive);
    bundle->_loaded = true;
    if (registry) registry->loaded.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, uint32_t crc, std::string name)
{
    if (name.empty()) name = path.filename().string();
    // Bundles live in caches beside the app's other files: one that is no regular file, or is
    // larger than any game's content, is refused rather than read to its end.
    auto content = Files::ReadStored(path, MaxFileBytes, "AssetBundle");
    if (!content.IsRead()) {
        Log::Error("AssetBundle: cannot read " + path.string());
        return nullptr;
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>(content.text.begin(), content.text.end());
    // A crc of 0 means no check was asked for. The sum covers the whole archive file, not single
    // entries.
    if (crc && Crc32(bytes->data(), bytes->size()) != crc) {
        Log::Error("AssetBundle: CRC mismatch for \"" + name + "\"");
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    return Open(std::move(archive), std::move(name), path);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string name, uint32_t crc)
{
    if (crc && Crc32(bytes.data(), bytes.size()) != crc) {
        Log::Error("AssetBundle: CRC mismatch for \"" + name + "\"");
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return Open(std::move(archive), std::move(name), {});
}

// Opens the bytes with the same flags as Open and closes them again, so an archive accepted here
// is one Open can read. It looks neither at a CRC nor at the names of loaded bundles.
bool AssetBundle::IsValidArchive(const std::vector<uint8_t>& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    bool ok = false;
    if (source) {
        if (zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)) {
            ok = true;
            zip_discard(zip);
        } else {
            zip_source_free(source);
        }
    }
    zip_error_fini(&error);
    return ok;
}

uint32_t AssetBundle::ComputeCrc(const std::vector<uint8_t>& bytes) { return Crc32(bytes.data(), bytes.size()); }

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles()
{
    auto* registry = detail::BundleRegistry::Find();
    // A copy of the list, which also keeps the bundles in it alive for the caller.
    return registry ? registry->loaded : std::vector<std::shared_ptr<AssetBundle>>{};
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(const std::string& name)
{
    if (auto* registry = detail::BundleRegistry::Find())
        for (auto& b : registry->loaded)
            if (b->_name == name) return b;
    return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects)
{
    // Runs over that copy, because each Unload erases from the registry's own list.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    // Unloading takes the archive away, so an unloaded bundle has no names.
    return _archive ? _archive->names : std::vector<std::string>{};
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const
{
    std::vector<std::string> scenes;
    for (auto& n : GetAllAssetNames())
        if (n.ends_with(".scene.json")) scenes.push_back(n);
    return scenes;
}

bool AssetBundle::IsStreamedSceneAssetBundle() const { return !GetAllScenePaths().empty(); }

bool AssetBundle::Contains(const std::string& entry) const
{
    return _archive && std::find(_archive->names.begin(), _archive->names.end(), entry) != _archive->names.end();
}

namespace {
// An entry's bytes from an open archive; nothing when absent (silently) or unreadable (a line).
std::optional<std::vector<uint8_t>> ReadEntry(zip_t* zip, const std::string& entry, const std::string& bundle)
{
    zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    // The size is checked before any memory is taken for it. An entry of exactly kMaxEntrySize
    // still passes; one byte more is refused.
    if (zip_stat_index(zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > kMaxEntrySize) {
        Log::Error("AssetBundle: entry \"" + entry + "\" of \"" + bundle + "\" cannot be read");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file) {
        Log::Error("AssetBundle: entry \"" + entry + "\" of \"" + bundle + "\" cannot be opened");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size_t(st.size));
    // An empty entry skips the read, as the vector may have no buffer to give; 0 then matches its
    // size.
    zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    // One more read must find the end, or the entry is longer than it claims.
    uint8_t extra;
    // For an entry stated as 10 bytes, read must be 10 and this 0. A 1 here means more data
    // follows and a negative value that reading failed, and both count as damage.
    zip_int64_t more = zip_fread(file, &extra, 1);
    zip_fclose(file);
    if (read != zip_int64_t(bytes.size()) || more != 0) {
        Log::Error("AssetBundle: entry \"" + entry + "\" of \"" + bundle + "\" is damaged");
        return std::nullopt;
    }
    return bytes;
}
} // namespace

std::optional<std::vector<uint8_t>> AssetBundle::ReadBytes(const std::string& entry) const
{
    if (!_loaded || !_archive || !_archive->zip) return std::nullopt;
    return ReadEntry(_archive->zip, entry, _name);
}

std::optional<AssetBundle::WorkerReader> AssetBundle::ReaderForWorkers() const
{
    if (!_loaded || !_archive || !_archive->bytes) return std::nullopt;
    WorkerReader reader;
    // Shares the bytes rather than copying them. Unloading the bundle drops only its own
    // reference, so the reader goes on working.
    reader._bytes = _archive->bytes;
    reader._name = _name;
    return reader;
}

std::optional<std::vector<uint8_t>> AssetBundle::WorkerReader::ReadBytes(const std::string& entry) const
{
    if (!_bytes) return std::nullopt;
    // An archive of this read's own over the shared bytes: the bundle's handle is the frame
    // thread's, and libzip's handles take one thread at a time.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(_bytes->data(), _bytes->size(), 0, &error);
    // Opened without the consistency check, which these same bytes passed when the bundle was
    // opened. Each call opens and discards a handle, the price of reading without a lock.
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        if (source) zip_source_free(source);
        Log::Error("AssetBundle: \"" + _name + "\" cannot be read for entry \"" + entry + "\"");
        return std::nullopt;
    }
    auto bytes = ReadEntry(zip, entry, _name);
    zip_discard(zip);
    return bytes;
}

// Reads only the archive's directory. The limit of kMaxEntrySize is not applied, so a size
// returned here may belong to an entry that ReadBytes refuses.
std::optional<uint64_t> AssetBundle::EntrySize(const std::string& entry) const
{
    if (!_loaded || !_archive || !_archive->zip) return std::nullopt;
    zip_int64_t index = zip_name_locate(_archive->zip, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(_archive->zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    return uint64_t(st.size);
}

std::optional<std::string> AssetBundle::ReadText(const std::string& entry) const
{
    auto bytes = ReadBytes(entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Makes an object from an entry through AssetDecoders, without keeping it; LoadAssetOfType does
// that. The entry's bytes come from a texture kept ahead if there is one, otherwise from the
// archive.
std::shared_ptr<void> AssetBundle::Decode(std::type_index type, const std::string& entry, std::string* reason)
{
    std::optional<std::vector<uint8_t>> bytes;
    std::shared_ptr<void> textureAhead;
    if (auto ahead = _texturesAhead.find(entry); ahead != _texturesAhead.end()) {
        bytes = std::move(ahead->second.bytes);
        textureAhead = std::move(ahead->second.texture);
        // Taken out before decoding, so it serves one decode whether or not that succeeds; the
        // next one reads the archive.
        _texturesAhead.erase(ahead);
    } else {
        bytes = ReadBytes(entry);
    }
    if (!bytes) {
        if (reason) *reason = "the entry cannot be read";
        return nullptr;
    }
    // "ui/icons/a.json" gives "ui/icons/". Without a slash find_last_of returns npos, which plus 1
    // wraps to 0 and gives an empty folder, the root of the bundle.
    auto folder = entry.substr(0, entry.find_last_of('/') + 1);
    // Lets a decoder ask for other entries. From the folder "ui/icons/", "b.png" becomes
    // "ui/icons/b.png", while "/common/b.png" starts at the root and becomes "common/b.png". The
    // load goes through LoadAssetOfType, so several assets naming one entry share its object.
    AssetSource source{entry, [this, folder](std::type_index other, const std::string& relative, std::string& error) {
                           // Another entry of this bundle, kept and released with it.
                           std::string name = relative.starts_with('/') ? relative.substr(1) : folder + relative;
                           std::string inner;
                           auto asset = Contains(name) ? LoadAssetOfType(other, name, &inner) : nullptr;
                           if (!asset)
                               error = "\"" + name + "\" is not in the bundle \"" + _name + "\" or cannot be read" +
                                       (inner.empty() ? "" : ": " + inner);
                           return asset;
                       }};
    source.textureAhead = std::move(textureAhead);
    std::string error;
    auto asset = AssetDecoders::Decode(type, *bytes, source, error);
    // The failure is told once: to the caller when it passed a reason, otherwise to the log.
    if (!asset && reason) *reason = error;
    else if (!asset) Log::Error("AssetBundle \"" + _name + "\": " + entry + ": " + error);
    return asset;
}

void AssetBundle::RegisterLoaderOfType(std::type_index type, Loader loader)
{
    std::lock_guard lock(LoaderMutex());
    // A second registration for a type replaces the first. Objects that bundles already keep are
    // unaffected.
    Loaders()[type] = std::move(loader);
}

std::shared_ptr<void> AssetBundle::LoadAssetOfType(std::type_index type, const std::string& entry, std::string* error)
{
    if (!_loaded) {
        Log::Error("AssetBundle: \"" + entry + "\" cannot be loaded from the unloaded bundle \"" + _name + "\"");
        return nullptr;
    }
    auto key = std::make_pair(type, entry);
    // The key holds the type as well, so one entry loaded as two types gives two kept objects.
    if (auto it = _objects.find(key); it != _objects.end()) return it->second;
    if (!Contains(entry)) return nullptr;
    std::shared_ptr<void> object;
    // Manifests are parsed here before the loader table is looked at, so a loader registered for
    // that type is not asked.
    if (type == std::type_index(typeid(AssetBundleManifest))) {
        auto text = ReadText(entry);
        auto manifest = text ? AssetBundleManifest::Parse(*text) : std::nullopt;
        if (manifest) object = std::make_shared<AssetBundleManifest>(std::move(*manifest));
        else Log::Error("AssetBundle: \"" + entry + "\" of \"" + _name + "\" is not a valid manifest");
    } else {
        // Copied under the lock and called after it is released: a loader may load further assets,
        // which would lock the same non-recursive mutex again.
        Loader loader;
        {
            std::lock_guard lock(LoaderMutex());
            if (auto it = Loaders().find(type); it != Loaders().end()) loader = it->second;
        }
        if (loader) {
            object = loader(*this, entry);
        } else if (AssetDecoders::Find(type)) {
            object = Decode(type, entry, error);
        } else {
            Log::Error(std::string("AssetBundle: no loader for type ") + type.name());
            return nullptr;
        }
    }
    // Failures are not kept, so the next load of the entry tries again.
    if (object) _objects[key] = object;
    return object;
}

void AssetBundle::KeepTextureAhead(const std::string& entry, std::vector<uint8_t> bytes, std::shared_ptr<void> texture)
{
    // A texture already waiting for the entry is replaced.
    if (_loaded && texture && Contains(entry)) _texturesAhead[entry] = {std::move(bytes), std::move(texture)};
}

bool AssetBundle::HasLoadedAssetOfType(std::type_index type, const std::string& entry) const
{
    return _loaded && _objects.count(std::make_pair(type, entry)) > 0;
}

std::shared_ptr<void> AssetBundle::KeepAssetOfType(std::type_index type, const std::string& entry,
                                                   std::shared_ptr<void> object)
{
    if (!_loaded || !object || !Contains(entry)) return nullptr;
    auto [it, added] = _objects.try_emplace(std::make_pair(type, entry), std::move(object));
    return it->second;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsyncOfType(std::type_index type, const std::string& entry)
{
    auto request = std::make_shared<AssetBundleRequest>();
    // The load itself runs here, in the call; only its completion is posted, which gives the
    // caller time to attach to the request.
    auto asset = LoadAssetOfType(type, entry);
    if (Engine::HasCurrent())
        Engine::Current().Post([request, asset = std::move(asset)]() mutable { request->Complete(std::move(asset)); });
    else request->Complete(std::move(asset));
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (!_loaded) return;
    // Cleared first, so an Unload called again from a listener returns at once and loads made
    // meanwhile are refused.
    _loaded = false;
    // The registry may hold the last reference. Without this one, erasing it would destroy the
    // bundle in the middle of its own Unload.
    auto self = shared_from_this();
    if (auto* registry = detail::BundleRegistry::Find())
        std::erase_if(registry->loaded, [this](const std::shared_ptr<AssetBundle>& b) { return b.get() == this; });
    // Moved out so that listeners can add or remove listeners without disturbing the loop. They
    // run last, when the archive is gone, and in both cases, with the flag to tell them which it
    // was.
    auto listeners = std::move(_unloadListeners);
    _unloadListeners.clear();
    LetGo(unloadAllLoadedObjects);
    for (auto& [id, listener] : listeners) listener(unloadAllLoadedObjects);
}

void AssetBundle::LetGo(bool loadedObjects)
{
    // The pictures only the bundle holds, and its bytes, are let go on a worker: a game's
    // textures are tens of megabytes, whose return to the system held the frame that left the
    // game for a dozen milliseconds. A texture owns nothing but its pixels; what else the
    // bundle made (sprites, sounds, documents) may be known elsewhere and goes here, first, so
    // the textures a sprite held are its bundle's alone after.
    std::vector<std::shared_ptr<void>> apart;
#if VELMORA_NET_WITH_RENDER
    // Moving the textures out leaves null pointers in the map, which the clear below removes
    // together with the other objects.
    if (loadedObjects)
        for (auto& [key, object] : _objects)
            if (key.first == std::type_index(typeid(Texture2D))) apart.push_back(std::move(object));
    for (auto& [entry, ahead] : _texturesAhead) apart.push_back(std::move(ahead.texture));
#endif
    if (loadedObjects) _objects.clear();
    _texturesAhead.clear();
    // Has to follow the clears, which release the sprites' and the map's references. A count above
    // 1 now means someone else still uses the texture; dropping our reference then frees nothing.
    std::erase_if(apart, [](const std::shared_ptr<void>& object) { return !object || object.use_count() > 1; });
    auto archive = std::move(_archive);
    auto* pool = Engine::HasCurrent() && !Engine::Ending() ? Engine::Current().FindService<WorkerPool>() : nullptr;
    if (!pool) return; // gone here
    // The archive becomes a shared_ptr because a lambda holding a unique_ptr could not be copied,
    // as std::function requires. Clearing both inside the body makes the memory go on the worker,
    // wherever the task object itself is destroyed later.
    pool->Enqueue([apart = std::move(apart), archive = std::shared_ptr<Archive>(std::move(archive))]() mutable {
        apart.clear();
        archive.reset();
    });
}

int AssetBundle::AddUnloadListener(std::function<void(bool)> listener)
{
    // Ids count up from 1 and are not handed out again, so a stale id cannot remove a newer
    // listener.
    int id = _nextListener++;
    _unloadListeners.emplace_back(id, std::move(listener));
    return id;
}

void AssetBundle::RemoveUnloadListener(int id)
{
    // An unknown id does nothing. Once Unload has taken the list, removing a listener no longer
    // stops its call.
    std::erase_if(_unloadListeners, [id](const auto& e) { return e.first == id; });
}

} // namespace engine
