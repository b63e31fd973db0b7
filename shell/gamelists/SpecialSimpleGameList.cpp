/*
 * Shows a room's games in a fixed row of tiles, the record at each index going to the tile at the
 * same index. New marks come from the theme's new games alone, without the child's stored labels.
 */
#include "shell/gamelists/SpecialSimpleGameList.h"

#include "shell/catalogue/GameDataEndless.h"
#include "shell/scenes/IThemesService.h"
#include "shell/gameitem/NewGameLabels.h"
#include "shell/gamelists/GameListRecords.h"
#include "shell/gameitem/UIGameItem.h"

#include "engine/core/Log.h"

namespace Velmora {

std::vector<GameData> SpecialSimpleGameList::GetIds(const std::vector<GameDataEndless>& ids) const
{
    std::vector<GameData> records;
    for (const auto& entry : ids) {
        GameData record;
        record.gameId = entry.gameId;
        record.isNew = ListsNewGame(_themesService ? _themesService->NewGamesEndlessData() : nullptr, entry.gameId);
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<std::vector<GameData>> SpecialSimpleGameList::OwnIds() const
{
    if (!showOnStart || !roomEndlessData || roomEndlessData->games.empty()) return std::nullopt;
    return GetIds(roomEndlessData->games);
}

void SpecialSimpleGameList::UpdateList(std::vector<GameData> items)
{
    SetClicks(items);
    for (size_t i = 0; i < items.size(); ++i) {
        // With 8 records and 6 tiles, the loop stops at index 6 and the warning counts 2 games.
        if (i >= uIGameItems.size()) {
            engine::Log::Warning("SpecialSimpleGameList: " + std::to_string(items.size() - i) +
                                 " games have no tile and are not shown");
            break;
        }
        // An empty tile reference is skipped together with its record; later records keep their
        // own tiles.
        if (auto* tile = uIGameItems[i].Get()) tile->ScrollCellContent(items[i]);
    }
}

} // namespace Velmora
