#pragma once
#include "GameContents/kits/tap_kit/MainConfig.h"
#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Event.h"
#include "protocol/GameTemplateData.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <string>
#include <vector>

namespace GameContents::TapKit {

// Loads a game's content by key: its configuration and the studio's common asset (at once, in
// either order), then its sprite atlas, then its clips, and raises OnComplete once the last
// clip load has completed. Game keys begin with the template's id; common keys with "Common".
// A configuration or atlas that fails stops the loading (logged); a clip that fails still
// counts. The burst form reads the burst fields and common asset, skips the atlas for a
// skeleton game ("rigbones") and asks for the intro, end and character or number clips.
// The cauldron form reads the result templates and the common asset, then asks for the six
// shelf pictures and then the intro and each result's sound and voice, one key at a time (the
// next when the last has completed); a picture or clip that fails is left out and the next
// follows.
// The line every keyed load writes when it completes: "[type] has loaded. Status: ...".
void LogLoaded(const std::string& typeName, engine::AsyncOperationStatus status);

// Starts loading an asset of `type` by key, keeps its handle in `handles`, and calls `done` with
// the owner and the completed handle, unless the owner (held through `alive`) has gone by then.
template <class Owner>
void LoadByKey(std::type_index type, const std::string& key,
               std::vector<engine::AsyncOperationHandle<std::shared_ptr<void>>>& handles,
               const std::shared_ptr<Owner*>& alive,
               std::function<void(Owner&, engine::AsyncOperationHandle<std::shared_ptr<void>>)> done)
{
    auto handle = engine::AssetDelivery::LoadAssetOfTypeAsync(type, key);
    handles.push_back(handle);
    std::weak_ptr<Owner*> weak = alive;
    handle.Completed([weak, done = std::move(done)](engine::AsyncOperationHandle<std::shared_ptr<void>> completed) {
        auto owner = weak.lock();
        if (Owner* self = owner ? *owner : nullptr) done(*self, completed);
    });
}

class Loader {
public:
    using Form = MiniGameData::Form;
    explicit Loader(const GameTemplateData& templateData, Form form = Form::Covers);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    engine::Event<> OnComplete;

    const std::shared_ptr<MainConfig>& CommonData() const { return _commonData; }
    const std::shared_ptr<TapKit::CommonData>& BurstCommonData() const { return _burstCommon; }
    const std::shared_ptr<MiniGameData>& ItemData() const { return _itemData; }
    // The keys of the clips asked for, in order (the covers game's).
    static std::vector<std::string> SoundKeys(const std::string& id);
    // The burst game's, from its data (after the atlas).
    static std::vector<std::string> SoundKeys(const std::string& id, const MiniGameData& data);

    // The cauldron form's keys: the six shelf pictures in shelf order; the intro, then each
    // result folder's "sound" and "voice" (an empty folder's two keys are empty: not asked for).
    static std::vector<std::string> ItemSpriteKeys(const std::string& id);
    static std::vector<std::string> ResultSoundKeys(const std::string& id, const std::vector<std::string>& folderNames);
    // A result template's folder: its name between the first "(" and the next ")"; empty
    // without them.
    static std::string FolderName(const std::string& templateName);
    static constexpr int kResults = 8;
    // The eight folders in result order; a missing template or one without a folder gives an
    // empty name (logged).
    static std::vector<std::string> ExtractNames(const std::vector<std::shared_ptr<engine::Prefab>>& templates);
    const std::vector<std::string>& FolderNames() const { return _folderNames; }
    // The loads asked for so far (their handles kept until Dispose).
    int HandleCount() const { return int(_handles.size()); }

    // The first sort-by-amount type's keys, taken from its scene's path: the folder two levels
    // above the scene file names the game; its parts but the last, joined, are the game type.
    struct SceneKeys {
        std::string gameType;
        std::string localPath;
        std::string commonPath;
    };
    // A path of fewer than three parts gives empty keys (logged).
    static SceneKeys KeysFromScenePath(const std::string& scenePath, const std::string& contentRoot);

    void Destroy();
    void Dispose();

private:
    template <class T>
    void Load(const std::string& key);
    void LoadConfigs();
    void LoadConfigsHandler(const std::string& typeName, engine::AsyncOperationStatus status,
                            const std::shared_ptr<void>& asset, bool isGameConfig);
    void LoadSpriteAtlas();
    void LoadSpriteHandler(engine::AsyncOperationStatus status, const std::shared_ptr<engine::SpriteAtlas>& atlas);
    void LoadSounds();
    void LoadSoundsHandler(engine::AsyncOperationStatus status, const engine::AudioClipPtr& clip);
    // The cauldron form: one key at a time.
    void LoadSprites();
    void LoadItemSpriteHandler(engine::AsyncOperationStatus status, const std::shared_ptr<engine::Sprite>& sprite);
    void LoadNextSound();
    void LoadResultSoundHandler(engine::AsyncOperationStatus status, const engine::AudioClipPtr& clip);

    std::shared_ptr<MiniGameData> _itemData;
    std::shared_ptr<MainConfig> _commonData;
    std::shared_ptr<TapKit::CommonData> _burstCommon;
    Form _form = Form::Covers;
    int _count = 0;
    int _soundCount = 0;
    std::string _gameType;
    std::string _localPath;
    std::string _commonPath = "Common";
    std::vector<std::string> _folderNames;
    std::vector<std::string> _spritePaths;
    std::vector<std::string> _soundPaths;
    std::vector<engine::AsyncOperationHandle<std::shared_ptr<void>>> _handles;
    // Load completions that arrive after the loader is gone do nothing.
    std::shared_ptr<Loader*> _alive;
};

} // namespace GameContents::TapKit
