/*
 * Sets up the keyed loader with the intro voice's path and a function that turns a loaded config
 * into run-time data, the iteration records being added after construction.
 */
#include "GameContents/kits/sort_by_amount_kit/ContentLoader.h"

namespace GameContents::SortByAmountKit {

ContentLoader::ContentLoader(const GameTemplateData& templateData)
    : KeyedLoader(templateData, {templateData.id + "/Audio/intro.mp3"},
                  [](const std::string& gameType, const MiniGameConfig& config) {
                      auto data = std::make_shared<MiniGameData>(gameType, config._numbers, config._items);
                      data->AddData(config._itData);
                      return data;
                  })
{
}

} // namespace GameContents::SortByAmountKit
