#include "GameContents/sort_by_amount_kit/ContentLoader.h"

#include "GameContents/sort_by_amount_kit/MiniGameConfig.h"

#include "GameContents/tap_kit/Loader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace GameContents::SortByAmountKit {

ContentLoader::ContentLoader(const GameTemplateData& templateData)
    : _gameType(templateData.id), _localPath(templateData.id)
{
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + templateData.id);
    LoadConfigs();
}

void ContentLoader::LoadConfigs()
{
    const std::string configKey = _localPath + "/MiniGameConfig.asset";
    _loads.Load<MiniGameConfig>(configKey, [this, configKey](engine::AsyncOperationStatus status,
                                                              std::shared_ptr<MiniGameConfig> config) {
        TapKit::LogLoaded("MiniGameConfig", status);
        if (status != engine::AsyncOperationStatus::Succeeded || !config) {
            engine::Log::Warning("[Loader] \"" + configKey + "\" did not load (" + engine::ToString(status) +
                                 "); the game waits");
            return;
        }
        _itemData = std::make_shared<MiniGameData>(_gameType, config->_numbers, config->_items);
        _itemData->AddData(config->_itData);
        ConfigLoaded();
    });
    const std::string commonKey = _commonPath + "/CommonData.asset";
    _loads.Load<SortByAmountKit::CommonData>(commonKey, [this, commonKey](engine::AsyncOperationStatus status,
                                                                         std::shared_ptr<SortByAmountKit::CommonData> common) {
        TapKit::LogLoaded("CommonData", status);
        if (status != engine::AsyncOperationStatus::Succeeded || !common) {
            engine::Log::Warning("[Loader] \"" + commonKey + "\" did not load (" + engine::ToString(status) +
                                 "); the game waits");
            return;
        }
        _commonData = std::move(common);
        ConfigLoaded();
    });
}

void ContentLoader::ConfigLoaded()
{
    if (++_count == 2) LoadSounds();
}

void ContentLoader::LoadSounds()
{
    _count = 0;
    _soundPaths = {_localPath + "/Audio/intro.mp3"};
    for (const std::string& key : _soundPaths) {
        _loads.Load<engine::AudioClip>(key, [this, key](engine::AsyncOperationStatus status, std::shared_ptr<engine::AudioClip> clip) {
            if (status == engine::AsyncOperationStatus::Succeeded && clip && _itemData) {
                _itemData->AddSound(clip->Name(), clip);
            } else {
                // No clip: the intro lasts no time.
                engine::Log::Warning("[Loader] \"" + key + "\" did not load (" + engine::ToString(status) + ")");
            }
            if (++_count != int(_soundPaths.size())) return;
            engine::Log::Info("[" + std::to_string(_count) + "] sounds were loaded");
            _completed = true;
            OnComplete.Raise();
        });
    }
}

void ContentLoader::Destroy()
{
    _itemData.reset();
    _commonData.reset();
}

} // namespace GameContents::SortByAmountKit
