/*
 * Supplies the game's pictures and voices by checked index, its round records, and the list of
 * sound files to request. Loader gives its base class a factory that turns the loaded config into
 * a MiniGameData, which the controller then queries by zero-based round. Lookups outside the lists
 * are logged and return null or a zero record, so callers have to expect those.
 */
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/Configuration.h"


#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace GameContents::OblasterCompany::SortByAmountType4 {
namespace Configuration {

std::shared_ptr<engine::Sprite> CommonData::GetColumnSprite(int spriteVersion, int columnIndex) const
{
    // Any version other than 0 picks the second set, so 2 or -1 reads _columnsV2 as well.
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

// "farm" is tested first, so a name holding both words is Farm; a name with neither is Farm too.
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
        return {};
    }
    return _iterations[size_t(i)];
}

} // namespace Configuration

// The base class is built before _soundExtensionToLoad is set, so the keys are made from the
// parameter and not from the member.
Loader::Loader(const GameTemplateData& templateData, SoundExtension extension)
    : KeyedLoader(templateData, SoundKeys(templateData.id, extension),
                  [](const std::string& gameType, const Configuration::MiniGameConfig& config) {
                      return std::make_shared<Configuration::MiniGameData>(gameType, config._iterations);
                  },
                  true),
      _soundExtensionToLoad(extension)
{
}

// The jump sound is .mp3 whatever the extension. File names count rounds from 1, in step with
// RoundKey, where round 0 gives "round-1-intro".
std::vector<std::string> Loader::SoundKeys(const std::string& id, SoundExtension extension)
{
    const std::string ext = extension == SoundExtension::Wav ? ".wav" : ".mp3";
    const std::string audio = id + "/Audio/";
    return {audio + "jump.mp3",         audio + "round-1-intro" + ext, audio + "round-1-outro" + ext,
            audio + "round-1-task" + ext, audio + "round-2-intro" + ext, audio + "round-2-outro" + ext,
            audio + "round-2-task" + ext};
}

} // namespace GameContents::OblasterCompany::SortByAmountType4
