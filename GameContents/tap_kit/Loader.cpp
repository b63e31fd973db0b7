/*
 * Loads a covers game's content in stages: two configurations, then the sprite atlas, then the
 * sound clips. Construction starts the chain, and completion callbacks carry it on through the
 * handlers, which request the next stage when theirs has succeeded. The stages share _count, which
 * counts configurations first and finished clip requests later. OnComplete is raised when the last
 * clip request has finished. Dispose releases the asset handles, while Destroy drops the loaded
 * data.
 */
#include "GameContents/tap_kit/Loader.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

#include <typeindex>

namespace GameContents::TapKit {

namespace {
const char* StatusName(engine::AsyncOperationStatus status)
{
    return status == engine::AsyncOperationStatus::Succeeded ? "Succeeded" : "Failed";
}
} // namespace

Loader::Loader(const GameTemplateData& templateData) : _alive(std::make_shared<Loader*>(this))
{
    _gameType = templateData.id;
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + templateData.id);
    _localPath = templateData.id;
    _commonPath = "Common";
    LoadConfigs();
}

// The shared pointer is cleared before Dispose, so a completion arriving while handles are
// released finds no loader to call.
Loader::~Loader()
{
    *_alive = nullptr;
    Dispose();
}

std::vector<std::string> Loader::SoundKeys(const std::string& id)
{
    return {id + "/Audio/end.mp3", id + "/Audio/task.mp3", id + "/Audio/tap.mp3"};
}

template <class T>
void Loader::Load(const std::string& key)
{
    auto handle = engine::AssetDelivery::LoadAssetOfTypeAsync(std::type_index(typeid(T)), key);
    _handles.push_back(handle);
    // The callback can run after the loader is gone, so it captures a weak reference instead of
    // `this`.
    std::weak_ptr<Loader*> alive = _alive;
    handle.Completed([alive](engine::AsyncOperationHandle<std::shared_ptr<void>> done) {
        auto owner = alive.lock();
        Loader* self = owner ? *owner : nullptr;
        if (!self) return;
        const auto status = done.Status();
        // T picks the handler at compile time; the static casts rely on the result really being
        // the type that was requested.
        if constexpr (std::is_same_v<T, engine::SpriteAtlas>) {
            self->LoadSpriteHandler(status, std::static_pointer_cast<engine::SpriteAtlas>(done.Result()));
        } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
            self->LoadSoundsHandler(status, std::static_pointer_cast<engine::AudioClip>(done.Result()));
        } else if constexpr (std::is_same_v<T, MiniGameConfig>) {
            self->LoadConfigsHandler("MiniGameConfig", status, done.Result(), true);
        } else {
            self->LoadConfigsHandler("MainConfig", status, done.Result(), false);
        }
    });
}

void Loader::LoadConfigs()
{
    Load<MiniGameConfig>(_localPath + "/MiniGameConfig.asset");
    Load<MainConfig>(_commonPath + "/CommonData.asset");
}

void Loader::LoadConfigsHandler(const std::string& typeName, engine::AsyncOperationStatus status,
                                const std::shared_ptr<void>& asset, bool isGameConfig)
{
    engine::Log::Info("[" + typeName + "] has loaded. Status: " + StatusName(status));
    // A failed configuration returns before the count: _count then stays below 2, the atlas is not
    // requested and OnComplete is not raised.
    if (status != engine::AsyncOperationStatus::Succeeded || !asset) return;
    ++_count;
    if (isGameConfig) {
        auto config = std::static_pointer_cast<MiniGameConfig>(asset);
        _itemData = std::make_shared<MiniGameData>(_gameType, config->HasOrder(), config->HasSoundOrder());
    } else {
        _commonData = std::static_pointer_cast<MainConfig>(asset);
    }
    // The two configurations may finish in either order, so the count decides when to go on, not
    // the type.
    if (_count == 2) LoadSpriteAtlas();
}

void Loader::LoadSpriteAtlas() { Load<engine::SpriteAtlas>(_localPath + "/Textures/Atlas/Atlas.spriteatlas"); }

void Loader::LoadSpriteHandler(engine::AsyncOperationStatus status, const std::shared_ptr<engine::SpriteAtlas>& atlas)
{
    if (status != engine::AsyncOperationStatus::Succeeded || !atlas || !_itemData) return;
    engine::Log::Info("SpriteAtlas has loaded.");
    _itemData->AddSprites(*atlas);
    // The sprites taken out hold their textures; the atlas asset itself goes now.
    if (!_handles.empty() && _handles.back().IsValid()) _handles.back().Release();
    LoadSounds();
}

void Loader::LoadSounds()
{
    // _count still holds 2 from the configurations. Both counters must be set before the first
    // request, because the handler compares them.
    _count = 0;
    const auto keys = SoundKeys(_localPath);
    _soundCount = int(keys.size());
    for (const auto& key : keys) Load<engine::AudioClip>(key);
}

void Loader::LoadSoundsHandler(engine::AsyncOperationStatus status, const engine::AudioClipPtr& clip)
{
    // Failed clips count too: with 3 keys and one file missing, _count still reaches 3 and two
    // clips are stored.
    ++_count;
    if (status == engine::AsyncOperationStatus::Succeeded && clip && _itemData) _itemData->AddSound(clip->Name(), clip);
    if (_count == _soundCount) OnComplete.Raise();
}

void Loader::Destroy()
{
    _itemData.reset();
    _commonData.reset();
}

void Loader::Dispose()
{
    // The atlas handle stays in the list after its early release, hence the validity check.
    for (auto& handle : _handles)
        if (handle.IsValid()) handle.Release();
    _handles.clear();
}

} // namespace GameContents::TapKit
