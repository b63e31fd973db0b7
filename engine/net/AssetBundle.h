#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class LoadRequest;
using AssetBundleRequest = LoadRequest;
class AssetBundleManifest;

// A bundle: a zip archive of named entries (scene documents, pictures, sounds, data). While
// loaded it is listed by GetAllLoadedAssetBundles, and no second bundle of the same name can
// be loaded. Typed objects come from loaders registered per type (the asset layer registers
// its own); loaded objects are kept by the bundle until it is unloaded.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    using Loader = std::function<std::shared_ptr<void>(AssetBundle& bundle, const std::string& entry)>;

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // What a bundle file kept on this machine may hold: past any game's content, it is refused
    // rather than read (Files::ReadStored).
    static constexpr std::size_t MaxFileBytes = std::size_t(2) << 30;

    // Null (with a log line) when the archive is unreadable, its CRC-32 differs from a non-zero
    // `crc`, or a bundle of the same name is loaded. `name` defaults to the file name.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, uint32_t crc = 0,
                                                     std::string name = {});
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, std::string name, uint32_t crc = 0);
    // Loaded bundles of the current engine, in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static std::shared_ptr<AssetBundle> FindLoaded(const std::string& name);
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // Whether the bytes are a readable archive (nothing is loaded).
    static bool IsValidArchive(const std::vector<uint8_t>& bytes);
    // The CRC-32 a bundle's bytes are checked against.
    static uint32_t ComputeCrc(const std::vector<uint8_t>& bytes);

    const std::string& GetName() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    // Entry names, in archive order. Scene documents end in ".scene.json".
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool IsStreamedSceneAssetBundle() const;
    bool Contains(const std::string& entry) const;
    // The bytes of an entry; nothing when absent, unreadable or the bundle is unloaded.
    std::optional<std::vector<uint8_t>> ReadBytes(const std::string& entry) const;
    // Reads entries on the workers: it keeps the bundle's bytes while it lives (the bundle may
    // be read or unloaded meanwhile) and opens them apart from the bundle's own archive, which
    // is the frame thread's. Any number of threads may read through one at once.
    class WorkerReader {
    public:
        std::optional<std::vector<uint8_t>> ReadBytes(const std::string& entry) const;

    private:
        friend class AssetBundle;
        std::shared_ptr<const std::vector<uint8_t>> _bytes;
        std::string _name;
    };
    // Nothing when the bundle is not loaded. On the frame thread.
    std::optional<WorkerReader> ReaderForWorkers() const;
    // The size an entry says it has once unpacked, read before any of it is; nothing when absent.
    std::optional<uint64_t> EntrySize(const std::string& entry) const;
    std::optional<std::string> ReadText(const std::string& entry) const;

    // Typed loads, by a loader registered for T or else by T's AssetDecoders entry (assets
    // that name others find them in this bundle, relative to the entry's folder). Null when
    // neither exists, the entry is missing or decoding fails. The same entry loaded twice as T
    // gives the same object, kept until the bundle is unloaded.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& entry)
    {
        return std::static_pointer_cast<T>(LoadAssetOfType(std::type_index(typeid(T)), entry));
    }
    // Completes on the next frame (at once without an engine).
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& entry)
    {
        return LoadAssetAsyncOfType(std::type_index(typeid(T)), entry);
    }
    // With `error`, why an entry that is there could not be decoded goes to the caller (who
    // writes the one line, naming what wanted it) instead of to the log.
    std::shared_ptr<void> LoadAssetOfType(std::type_index type, const std::string& entry, std::string* error = nullptr);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsyncOfType(std::type_index type, const std::string& entry);
    // Whether the entry's object of that type is kept already (a load of it decodes nothing).
    bool HasLoadedAssetOfType(std::type_index type, const std::string& entry) const;
    // Takes an entry's object of that type made elsewhere from the entry's bytes (decoded off
    // the frame thread) into the bundle's keeping, as a load would have kept it; one kept
    // already stays and is returned. Null (nothing kept) for an unloaded bundle or an entry it
    // does not hold. On the frame thread only, as every load: the keeping has no lock.
    std::shared_ptr<void> KeepAssetOfType(std::type_index type, const std::string& entry, std::shared_ptr<void> object);
    // A picture entry's texture made from its bytes (read here before) off the frame thread for
    // a build about to run (a scene's): the entry's next decode takes the bytes instead of
    // reading them again and, where it makes a texture, the texture instead of decoding, once;
    // the rest goes with DropTexturesAhead. Frame thread only, as the keeping.
    void KeepTextureAhead(const std::string& entry, std::vector<uint8_t> bytes, std::shared_ptr<void> texture);
    void DropTexturesAhead() { _texturesAhead.clear(); }

    template <class T>
    static void RegisterLoader(Loader loader)
    {
        RegisterLoaderOfType(std::type_index(typeid(T)), std::move(loader));
    }
    static void RegisterLoaderOfType(std::type_index type, Loader loader);

    // Closes the archive and removes the bundle from the loaded list. With
    // `unloadAllLoadedObjects`, objects loaded from it are dropped from its keeping and its
    // unload listeners are told (scene content made from it may then be destroyed by them).
    void Unload(bool unloadAllLoadedObjects);
    int AddUnloadListener(std::function<void(bool unloadAllLoadedObjects)> listener);
    void RemoveUnloadListener(int id);

    // Where the archive lies on disk (empty when loaded from memory).
    const std::filesystem::path& FilePath() const { return _path; }

private:
    struct Archive;
    AssetBundle();
    std::shared_ptr<void> Decode(std::type_index type, const std::string& entry, std::string* error);
    // The unload's letting go of what the bundle made and of its archive.
    void LetGo(bool loadedObjects);
    static std::shared_ptr<AssetBundle> Open(std::unique_ptr<Archive> archive, std::string name,
                                             std::filesystem::path path);

    std::string _name;
    std::filesystem::path _path;
    std::unique_ptr<Archive> _archive;
    bool _loaded = false;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _objects;
    struct TextureAhead {
        std::vector<uint8_t> bytes;
        std::shared_ptr<void> texture;
    };
    std::map<std::string, TextureAhead> _texturesAhead;
    std::vector<std::pair<int, std::function<void(bool)>>> _unloadListeners;
    int _nextListener = 1;
};

} // namespace engine
