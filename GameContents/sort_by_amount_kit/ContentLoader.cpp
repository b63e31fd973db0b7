/*
 * Loads a game's content in two phases, driven by callbacks. Both configurations are requested
 * together, and the second to arrive starts the clips; the end of the clip batch raises
 * OnComplete. The callbacks capture a bare this, so the loader must stay alive while they can
 * still run.
 */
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
    _loads.LoadConfig<MiniGameConfig>(_localPath + "/MiniGameConfig.asset", "MiniGameConfig",
                                      [this](std::shared_ptr<MiniGameConfig> config) {
                                          // The item data has to exist before ConfigLoaded(),
                                          // because that call may start the clips that are added
                                          // to it.
                                          _itemData = std::make_shared<MiniGameData>(_gameType, config->_numbers, config->_items);
                                          _itemData->AddData(config->_itData);
                                          ConfigLoaded();
                                      });
    _loads.LoadConfig<SortByAmountKit::CommonData>(_commonPath + "/CommonData.asset", "CommonData",
                                                   [this](std::shared_ptr<SortByAmountKit::CommonData> common) {
                                                       _commonData = std::move(common);
                                                       ConfigLoaded();
                                                   });
}

void ContentLoader::ConfigLoaded()
{
    // Arrival order does not matter: the first configuration makes the count 1, the second makes
    // it 2.
    if (++_count == 2) LoadSounds();
}

void ContentLoader::LoadSounds()
{
    _count = 0;
    // No intro clip: the intro lasts no time.
    _soundPaths = {_localPath + "/Audio/intro.mp3"};
    _loads.LoadClips(
        _soundPaths,
        [this](std::shared_ptr<engine::AudioClip> clip) {
            // Destroy() may have dropped the item data while clips were loading; a late clip is
            // then ignored.
            if (_itemData) _itemData->AddSound(clip->Name(), clip);
        },
        [this] {
            // Set before the event, so a handler that asks Completed() already gets true.
            _completed = true;
            OnComplete.Raise();
        });
}

void ContentLoader::Destroy()
{
    // Gives up only this object's shares; other holders keep the data alive, and _loads is left to
    // Dispose().
    _itemData.reset();
    _commonData.reset();
}

} // namespace GameContents::SortByAmountKit
