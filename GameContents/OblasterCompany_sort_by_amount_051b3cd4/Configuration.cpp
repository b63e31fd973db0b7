/*
 * Supplies an amount-sorting game with its content: round data, shared column pictures and number
 * voices, and the sound clips. Loading begins in the Loader constructor and runs in two stages,
 * with _count holding the second back until both configs have arrived. The clips then go into the
 * round data by name, and OnComplete tells listeners that the set is ready. The indexed getters
 * log a bad index and return an empty value instead of reading past a list.
 */
#include "GameContents/OblasterCompany_sort_by_amount_051b3cd4/Configuration.h"

#include "GameContents/tap_kit/Loader.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace GameContents::OblasterCompany::SortByAmountType4 {
namespace Configuration {

std::shared_ptr<engine::Sprite> CommonData::GetColumnSprite(int spriteVersion, int columnIndex) const
{
    // Any version but 0 reads the second set, so 2 or -1 acts like 1; the warning below still
    // prints the number as given.
    const Pictures& set = spriteVersion == 0 ? _columns : _columnsV2;
    if (columnIndex < 0 || columnIndex >= int(set.size())) {
        engine::Log::Warning("[CommonData] no column picture " + std::to_string(columnIndex) + " in set " +
                             std::to_string(spriteVersion));
        return nullptr;
    }
    return set[size_t(columnIndex)];
}

engine::AudioClipPtr CommonData::Num(int type) const
{
    if (type < 0 || type >= int(_nums.size())) {
        engine::Log::Warning("[CommonData] no number voice " + std::to_string(type));
        return nullptr;
    }
    return _nums[size_t(type)];
}

MiniGameData::MiniGameData(const std::string& type, std::vector<Iteration> iterations)
    : TapKit::MiniGameData(Form::Amount), _gameType(TypeOf(type)), _iterations(std::move(iterations))
{
}

// Searches the id for a substring, case-sensitively. Farm is tested first, so an id with both
// words is Farm, and so is an id with neither.
MiniGameData::Type MiniGameData::TypeOf(const std::string& type)
{
    if (type.find("farm") != std::string::npos) return Type::Farm;
    if (type.find("ocean") != std::string::npos) return Type::Ocean;
    return Type::Farm;
}

Iteration MiniGameData::GetIteration(int i) const
{
    if (i < 0 || i >= int(_iterations.size())) {
        engine::Log::Error("[MiniGameData] no round " + std::to_string(i));
        // The caller gets a default-built round, so the log line is the one sign that the index
        // was bad.
        return {};
    }
    return _iterations[size_t(i)];
}

} // namespace Configuration

Loader::Loader(const GameTemplateData& templateData, SoundExtension extension)
    : _gameType(templateData.id), _localPath(templateData.id), _soundExtensionToLoad(extension)
{
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + templateData.id);
    LoadConfigs();
}

// The extension applies to the round voices; the jump sound is mp3 in both cases. Id "x" with Wav
// gives x/Audio/jump.mp3 but x/Audio/round-1-intro.wav.
std::vector<std::string> Loader::SoundKeys(const std::string& id, SoundExtension extension)
{
    const std::string ext = extension == SoundExtension::Wav ? ".wav" : ".mp3";
    const std::string audio = id + "/Audio/";
    return {audio + "jump.mp3",         audio + "round-1-intro" + ext, audio + "round-1-outro" + ext,
            audio + "round-1-task" + ext, audio + "round-2-intro" + ext, audio + "round-2-outro" + ext,
            audio + "round-2-task" + ext};
}

void Loader::LoadConfigs()
{
    const std::string configKey = _localPath + "/MiniGameConfig.asset";
    engine::Log::Info("loader.load type: MiniGameConfig path: " + configKey);
    _loads.LoadConfig<Configuration::MiniGameConfig>(configKey, "MiniGameConfig",
                                                     [this](std::shared_ptr<Configuration::MiniGameConfig> config) {
                                                         _itemData = std::make_shared<Configuration::MiniGameData>(
                                                             _gameType, config->_iterations);
                                                         ConfigLoaded();
                                                     });
    const std::string commonKey = _commonPath + "/CommonData.asset";
    engine::Log::Info("loader.load type: CommonData path: " + commonKey);
    _loads.LoadConfig<Configuration::CommonData>(commonKey, "CommonData", [this](std::shared_ptr<Configuration::CommonData> common) {
        _commonData = std::move(common);
        ConfigLoaded();
    });
}

void Loader::ConfigLoaded()
{
    // The configs may arrive in either order: the first brings the count to 1, the second to 2 and
    // starts the sounds.
    if (++_count == 2) LoadSounds();
}

void Loader::LoadSounds()
{
    _count = 0;
    _soundPaths = SoundKeys(_localPath, _soundExtensionToLoad);
    for (const std::string& key : _soundPaths) engine::Log::Info("loader.load type: AudioClip path: " + key);
    _loads.LoadClips(
        _soundPaths,
        [this](std::shared_ptr<engine::AudioClip> clip) {
            // After Destroy there is no round data, so a clip that arrives late is dropped here.
            if (_itemData) _itemData->AddSound(clip->Name(), clip);
        },
        [this] {
            // Set before the event is raised, so a listener already finds the loader completed.
            _completed = true;
            OnComplete.Raise();
        });
}

void Loader::Destroy()
{
    // Gives up this loader's shares; the data lives on while another holder keeps a pointer to it.
    _itemData.reset();
    _commonData.reset();
}

} // namespace GameContents::OblasterCompany::SortByAmountType4
