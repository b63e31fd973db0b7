#pragma once
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/assets/SceneInstance.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Prefab;
class SceneObject;
class Transform;
enum class LoadSceneMode;

// The asset-delivery system: content catalogs loaded from URLs (http, https, file) or paths,
// keys located in them, bundles downloaded into the bundle cache, scenes and assets loaded by
// key and released again. All operations complete on the frame thread, at the earliest in the
// frame after they start. State belongs to the current engine; placeholder values and the
// main catalog address are process-wide settings.
class AssetDelivery {
public:
    // Placeholders "{Name}" in a catalog's internal ids are filled, when the catalog loads, from
    // the values registered here and nowhere else; an id with an unknown placeholder keeps it
    // (and fails to load, with a log line). Evaluated values are cached until cleared.
    static void RegisterPlaceholder(const std::string& name, std::function<std::string()> value);
    static void SetPlaceholder(const std::string& name, std::string value);
    static void ClearCachedPlaceholderValues();
    static std::string EvaluateString(const std::string& text);

    // The catalog that InitializeAsync loads ("" means none: an empty locator).
    static void SetMainCatalogUrl(std::string url);
    static std::string MainCatalogUrl();

    // Once per engine; later calls return the same operation.
    static AsyncOperationHandle<std::shared_ptr<ResourceLocator>> InitializeAsync();
    // Loads and registers a catalog (a catalog with the same locator id is replaced).
    static AsyncOperationHandle<std::shared_ptr<ResourceLocator>> LoadContentCatalogAsync(const std::string& url,
                                                                                         bool autoReleaseHandle = false);
    static void AddResourceLocator(std::shared_ptr<ResourceLocator> locator);
    static void RemoveResourceLocator(const std::shared_ptr<ResourceLocator>& locator);
    static void ClearResourceLocators();
    static std::vector<std::shared_ptr<ResourceLocator>> ResourceLocators();

    // Locations of a key in every registered catalog (optionally of one resource type).
    static std::vector<std::shared_ptr<ResourceLocation>> Locate(const std::string& key, const std::string& typeName = {});
    static AsyncOperationHandle<std::vector<std::shared_ptr<ResourceLocation>>> LoadResourceLocationsAsync(
        const std::string& key, const std::string& typeName = {});

    // Where a bundle of the server already lies on this machine, by its address: a content
    // cache that mirrors the server's bundles answers the file holding one ("" for none). A
    // bundle found so costs no download and is read from that file (and downloaded after all
    // when the file turns out damaged). One finder per engine; an empty one removes it.
    static void SetLocalCopyFinder(std::function<std::string(const std::string& url)> find);

    // Bytes still to download for the bundles the keys need (0 when all are cached).
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key);
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys);
    // Downloads those bundles into the bundle cache; PercentComplete / GetDownloadStatus give
    // the fraction each frame. With autoReleaseHandle the handle releases itself once done.
    static AsyncOperationHandleVoid DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle = false);
    static AsyncOperationHandleVoid DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                              bool autoReleaseHandle = false);
    // Removes the cached bundles the keys need.
    static void ClearDependencyCacheAsync(const std::string& key);

    // Loads a scene by key or location: its bundles, then the scene document in them. The
    // scene's name is the document's file name without extension ("Main" for ".../Main.kern").
    // Unloading it (or a single load replacing it) releases its bundles.
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                              bool activateOnLoad = true, int priority = 100);
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::shared_ptr<ResourceLocation> location,
                                                              LoadSceneMode mode, bool activateOnLoad = true,
                                                              int priority = 100);
    // The address a loaded scene was loaded by; empty for a scene not loaded by key.
    static std::string AddressOf(const Scene* scene);
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                bool autoReleaseHandle = true);

    // Loads an asset by key (of type T, a type with a decoder in AssetTypes).
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& key)
    {
        auto typed = std::make_shared<detail::OperationState<std::shared_ptr<T>>>();
        Track(typed);
        auto untyped = LoadAssetOfTypeAsync(std::type_index(typeid(T)), key);
        Chain(untyped, typed, [](const std::shared_ptr<void>& v) { return std::static_pointer_cast<T>(v); });
        return AsyncOperationHandle<std::shared_ptr<T>>(typed);
    }
    static AsyncOperationHandle<std::shared_ptr<void>> LoadAssetOfTypeAsync(std::type_index type, const std::string& key);
    // An asset whose bundles are loaded already (or that lies in a local file); null otherwise.
    static std::shared_ptr<void> LoadAssetNow(std::type_index type, const std::string& key, std::string* error = nullptr);
    // Decodes the pictures (.png, .jpg entries of bundles, of the type their catalog gives
    // them) that the keys name, or that a prefab's fields name, on the worker pool, and hands
    // each to its bundle's keeping on the frame thread: a load of it after completion, such as
    // the prefab's Instantiate, decodes nothing. Completes once every picture is kept (one
    // that does not decode is left for its load to decode and report). The handle holds the
    // bundles: release it once what needed the pictures is made.
    static AsyncOperationHandleVoid PreloadTexturesAsync(const Prefab& prefab);
    static AsyncOperationHandleVoid PreloadTexturesAsync(const std::vector<std::string>& keys,
                                                         const std::string& name = {});
    // Makes an instance of a prefab by key.
    static AsyncOperationHandle<SceneObject*> InstantiateAsync(const std::string& key, Transform* parent = nullptr);

    template <class T>
    static void Release(const AsyncOperationHandle<T>& handle)
    {
        handle.Release();
    }

    // Catalog resource-type names of asset types, for locating keys by type (built-in: TextAsset,
    // Prefab, SceneDocument, the registered data assets).
    static void RegisterResourceType(std::type_index type, const std::string& typeName);
    static std::string ResourceTypeName(std::type_index type);

    // Bundles currently held (loaded for scenes, assets or downloads), for inspection.
    static int LoadedBundleCount();

private:
    // Lets an operation made here let go of its waiters if the engine goes before it finishes.
    static void Track(const std::shared_ptr<detail::OperationStateBase>& op);

    template <class T, class F>
    static void Chain(const AsyncOperationHandle<std::shared_ptr<void>>& from,
                      const std::shared_ptr<detail::OperationState<T>>& to, F convert)
    {
        auto source = from.GetState();
        to->debugName = source->debugName;
        to->progress = [source] { return source->Percent(); };
        to->onRelease = [source] { source->Release(); };
        std::weak_ptr<detail::OperationState<T>> weak = to;
        source->AddCompleted([weak, source, convert] {
            if (auto target = weak.lock()) {
                if (source->status == AsyncOperationStatus::Succeeded) target->result = convert(source->result);
                target->Finish(source->status == AsyncOperationStatus::Succeeded, source->error);
            }
        });
    }
};

} // namespace engine
