/*
 * Shows the games held by the shared settings asset: OwnIds turns its entries into input records,
 * and UpdateList hands finished records to the recycled cells.
 */
#include "shell/gamelists/SimpleAllGamesList.h"

#include "shell/gamelists/AllGamesSettingsData.h"

#include "engine/di/Container.h"

namespace Velmora {

void SimpleAllGamesList::Inject(engine::di::Container& container)
{
    GameListBase::Inject(container);
    // May come back null; OwnIds then reports no list of its own.
    _allGamesSettingsData = container.TryResolve<AllGamesSettingsData>();
    _cells.SetContainer(&container);
}

std::vector<GameData> SimpleAllGamesList::GetIds(const std::vector<GameDataRoomAllGames>& ids) const
{
    std::vector<GameData> records;
    for (const auto& entry : ids) {
        GameData record;
        record.gameId = entry.gameId;
        record.isNew = entry.isNew;
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<std::vector<GameData>> SimpleAllGamesList::OwnIds() const
{
    if (!_allGamesSettingsData || _allGamesSettingsData->games.empty()) return std::nullopt;
    return GetIds(_allGamesSettingsData->games);
}

void SimpleAllGamesList::UpdateList(std::vector<GameData> items)
{
    // The clicks take the records first, because the next line moves them away.
    SetClicks(items);
    _cells.Fill(rotalist.Get(), std::move(items), true);
}

} // namespace Velmora
