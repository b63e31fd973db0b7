#pragma once
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace GameContents::TapKit {

void LogLoaded(const std::string& typeName, engine::AsyncOperationStatus status);

// The kit's loading by key for games that bring their own keys and handlers: every load keeps
// its handle until Dispose releases it; a completion after the owner is gone does nothing.
class AssetLoads {
public:
    AssetLoads() : _alive(std::make_shared<bool>(true)) {}
    ~AssetLoads()
    {
        *_alive = false;
        Dispose();
    }
    AssetLoads(const AssetLoads&) = delete;
    AssetLoads& operator=(const AssetLoads&) = delete;

    template <class T>
    using Handler = std::function<void(engine::AsyncOperationStatus, std::shared_ptr<T>)>;

    // Starts loading the asset of type T at `key`; `handler` gets the status and the asset.
    // A game that probes for the end of a numbered series asks `quietWhenMissing`: a key no
    // catalog holds then fails at once, without the delivery system's error line.
    template <class T>
    void Load(const std::string& key, Handler<T> handler, bool quietWhenMissing = false)
    {
        if (quietWhenMissing && engine::AssetDelivery::Locate(key).empty()) {
            if (handler) handler(engine::AsyncOperationStatus::Failed, nullptr);
            return;
        }
        auto handle = engine::AssetDelivery::LoadAssetOfTypeAsync(std::type_index(typeid(T)), key);
        _handles.push_back(handle);
        std::weak_ptr<bool> alive = _alive;
        handle.Completed([alive, handler = std::move(handler)](engine::AsyncOperationHandle<std::shared_ptr<void>> done) {
            auto live = alive.lock();
            if (!live || !*live || !handler) return;
            handler(done.Status(), std::static_pointer_cast<T>(done.Result()));
        });
    }

    // A configuration asset: logged as "[typeName] has loaded"; one that fails is logged with its
    // key and status and `loaded` is not called (the game waits).
    template <class T>
    void LoadConfig(const std::string& key, const std::string& typeName, std::function<void(std::shared_ptr<T>)> loaded)
    {
        Load<T>(key, Handler<T>([key, typeName, loaded = std::move(loaded)](engine::AsyncOperationStatus status, std::shared_ptr<T> asset) {
            LogLoaded(typeName, status);
            if (status != engine::AsyncOperationStatus::Succeeded || !asset) {
                engine::Log::Warning("[Loader] \"" + key + "\" did not load (" + engine::ToString(status) + "); the game waits");
                return;
            }
            loaded(std::move(asset));
        }));
    }

    // Every clip of `keys`, in order: `add` gets each that loaded (one that fails is logged and
    // still counts); when the last has completed, "[n] sounds were loaded" and `done`.
    void LoadClips(std::vector<std::string> keys, std::function<void(std::shared_ptr<engine::AudioClip>)> add,
                   std::function<void()> done)
    {
        auto count = std::make_shared<int>(0);
        const int total = int(keys.size());
        for (const std::string& key : keys) {
            Load<engine::AudioClip>(key, Handler<engine::AudioClip>([key, count, total, add, done](engine::AsyncOperationStatus status,
                                                                                                 std::shared_ptr<engine::AudioClip> clip) {
                if (status == engine::AsyncOperationStatus::Succeeded && clip) {
                    if (add) add(clip);
                } else {
                    engine::Log::Warning("[Loader] \"" + key + "\" did not load (" + engine::ToString(status) + ")");
                }
                if (++*count != total) return;
                engine::Log::Info("[" + std::to_string(*count) + "] sounds were loaded");
                if (done) done();
            }));
        }
    }

    // Releases every valid handle and forgets them.
    void Dispose()
    {
        for (auto& handle : _handles)
            if (handle.IsValid()) handle.Release();
        _handles.clear();
    }
    int Count() const { return int(_handles.size()); }

private:
    std::vector<engine::AsyncOperationHandle<std::shared_ptr<void>>> _handles;
    std::shared_ptr<bool> _alive;
};

} // namespace GameContents::TapKit
