#pragma once
#include "GameContents/kits/tap_kit/AssetLoads.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "protocol/GameTemplateData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::TapKit {

// The keyed sort-by-amount types' loader: the game's configuration ("<id>/MiniGameConfig.asset")
// and the studio's common asset ("Common/CommonData.asset") together, then the game's clips in
// order; OnComplete once all have completed. A configuration that fails is logged with its key
// and status and the loader stays waiting; a clip that fails still counts. Every load is held
// until Dispose. `Data` is made from the configuration by `make` and gets the clips by name;
// with `logsEachLoad` every request is logged ("loader.load type: ... path: ..."). A game whose
// clips depend on its configuration gives `keysOf`, asked once the data is made, in place of
// `soundKeys`.
template <class Config, class Common, class Data>
class KeyedLoader {
public:
    using Make = std::function<std::shared_ptr<Data>(const std::string& gameType, const Config& config)>;
    using KeysOf = std::function<std::vector<std::string>(const Data& data)>;

    KeyedLoader(const GameTemplateData& templateData, std::vector<std::string> soundKeys, Make make,
                bool logsEachLoad = false, KeysOf keysOf = nullptr)
        : _gameType(templateData.id), _localPath(templateData.id), _soundKeys(std::move(soundKeys)), _make(std::move(make)),
          _keysOf(std::move(keysOf)), _logsEachLoad(logsEachLoad)
    {
        engine::Log::Info("Game Type: " + templateData.mechanics + " : " + templateData.id);
        LoadConfigs();
    }
    virtual ~KeyedLoader() = default;
    KeyedLoader(const KeyedLoader&) = delete;
    KeyedLoader& operator=(const KeyedLoader&) = delete;

    engine::Event<> OnComplete;

    const std::shared_ptr<Data>& ItemData() const { return _itemData; }
    const std::shared_ptr<Common>& CommonData() const { return _commonData; }
    const std::vector<std::string>& SoundPaths() const { return _soundPaths; }
    bool Completed() const { return _completed; }
    int HandleCount() const { return _loads.Count(); }

    void Destroy()
    {
        _itemData.reset();
        _commonData.reset();
    }
    void Dispose() { _loads.Dispose(); }

private:
    void Logged(const std::string& type, const std::string& key) const
    {
        if (_logsEachLoad) engine::Log::Info("loader.load type: " + type + " path: " + key);
    }

    void LoadConfigs()
    {
        const std::string configKey = _localPath + "/MiniGameConfig.asset";
        Logged("MiniGameConfig", configKey);
        _loads.template LoadConfig<Config>(configKey, "MiniGameConfig", [this](std::shared_ptr<Config> config) {
            _itemData = _make ? _make(_gameType, *config) : nullptr;
            ConfigLoaded();
        });
        const std::string commonKey = _commonPath + "/CommonData.asset";
        Logged("CommonData", commonKey);
        _loads.template LoadConfig<Common>(commonKey, "CommonData", [this](std::shared_ptr<Common> common) {
            _commonData = std::move(common);
            ConfigLoaded();
        });
    }

    void ConfigLoaded()
    {
        if (++_count == 2) LoadSounds();
    }

    void LoadSounds()
    {
        _count = 0;
        _soundPaths = _keysOf && _itemData ? _keysOf(*_itemData) : _soundKeys;
        for (const std::string& key : _soundPaths) Logged("AudioClip", key);
        _loads.LoadClips(
            _soundPaths,
            [this](std::shared_ptr<engine::AudioClip> clip) {
                if (_itemData) _itemData->AddSound(clip->Name(), clip);
            },
            [this] {
                _completed = true;
                OnComplete.Raise();
            });
    }

    std::vector<std::string> _soundPaths;
    std::shared_ptr<Data> _itemData;
    std::shared_ptr<Common> _commonData;
    int _count = 0;
    std::string _gameType;
    std::string _localPath;
    std::string _commonPath = "Common";
    std::vector<std::string> _soundKeys;
    Make _make;
    KeysOf _keysOf;
    bool _logsEachLoad = false;
    bool _completed = false;
    AssetLoads _loads;
};

} // namespace GameContents::TapKit
