/*
 * Turns game ids into records a tile can show and feeds them to a recycled scroll list.
 * NewLabelInputs prepares label keys and new marks for a pack, Build joins such inputs with the
 * catalogue and the user's saves, and Fill gives the records to the cells. Order is kept
 * throughout.
 */
#include "shell/gamelists/GameListRecords.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/gameitem/NewGameLabels.h"
#include "shell/gameitem/UIGameItem.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/RecycledScrollList.h"

#include <cctype>

namespace Velmora {

std::string GameListRecords::Lower(std::string text)
{
    // The cast to unsigned char is required: tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    for (auto& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<GameData> GameListRecords::NewLabelInputs(const std::vector<GameDataEndless>& entries,
                                                      const std::string& packId,
                                                      const std::shared_ptr<RoomEndlessData>& newGames,
                                                      const SaveUserData* userData, const std::string& profileUuid)
{
    std::vector<GameData> records;
    records.reserve(entries.size());
    for (const auto& entry : entries) {
        GameData record;
        record.gameId = entry.gameId;
        record.idNewLableKey = GameData::CreateNewLableKey(packId, entry.gameId);
        // Both must agree: the theme lists the game and the profile's label is still uncleared.
        // Without user data nothing is new.
        record.isNew = ListsNewGame(newGames, entry.gameId) && userData &&
                       userData->CheckNewLabel(profileUuid, record.idNewLableKey);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<GameData> GameListRecords::Build(const IGamesDatabase* games, const SaveUserData* userData,
                                             const std::vector<GameData>& inputs, GameListFlags flags)
{
    std::vector<GameData> records;
    if (!games) return records;
    const auto& known = games->Games();
    const std::string roomId = userData ? userData->CurrentRoomId() : std::string();
    records.reserve(inputs.size());
    for (const auto& input : inputs) {
        auto it = known.find(Lower(input.gameId));
        // Ids missing from the catalogue are skipped, so the result can be shorter than the inputs
        // and positions may shift.
        if (it == known.end()) continue;
        GameData record;
        record.gameId = it->second.gameId;
        record.mechanicsGame = it->second.mechanicsGame;
        record.icon = it->second.icon;
        record.catalog = it->second.catalog;
        record.cdn = it->second.cdn;
        record.passed = userData && userData->CheckSaveGame(roomId, input.gameId);
        // None copies neither field, NewKeyAndMark copies both, and any other flag copies the mark
        // without the key.
        if (flags == GameListFlags::NewKeyAndMark) record.idNewLableKey = input.idNewLableKey;
        if (flags != GameListFlags::None) record.isNew = input.isNew;
        records.push_back(std::move(record));
    }
    return records;
}

namespace {

void ForEachGameTile(engine::SceneObject* cell, const std::function<void(UIGameItem&)>& action)
{
    if (!cell) return;
    for (auto* tile : cell->GetComponentsInChildren<UIGameItem>(true)) action(*tile);
}

} // namespace

void RecycledGameCells::Fill(engine::RecycledScrollList* list, std::vector<GameData> records, bool refill)
{
    *_records = std::move(records);
    if (!list) return;
    // The source holds what it reads, so a cell refreshed after this owner went reads nothing stale.
    auto shown = _records;
    // Shared with the cell callback, so tiles injected under an earlier data source are not
    // injected again.
    auto injected = _injected;
    auto* container = _container;
    list->SetDataSource(std::make_shared<engine::CallbackCellDataSource>(
        [shown, injected, container](engine::SceneObject* cell, int index) {
            // An index outside the records leaves the cell as it is.
            if (index < 0 || index >= int(shown->size())) return;
            const GameData& record = (*shown)[size_t(index)];
            ForEachGameTile(cell, [&](UIGameItem& tile) {
                // insert reports true the first time an id is seen, so a reused tile is injected
                // once, before its first content. With no container the id is not recorded.
                if (container && injected->insert(tile.GetInstanceID()).second) container->Inject(tile);
                tile.ScrollCellContent(record);
            });
        },
        [](engine::SceneObject* cell, int) { ForEachGameTile(cell, [](UIGameItem& tile) { tile.ScrollCellReturn(); }); }));
    list->SetTotalCount(int(_records->size()));
    if (refill) list->RefillCells(0);
    list->RefreshCells();
}

} // namespace Velmora
