/*
 * Turns a room's entries into records with new-label keys and marks, and shows them in recycled
 * cells. Inject has to come first, since it gives the cells the container they inject new tiles
 * with.
 */
#include "shell/gamelists/SimpleGameList.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/accounts/Profile.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/scenes/IThemesService.h"
#include "shell/gameitem/NewGameLabels.h"

#include "engine/di/Container.h"

namespace Velmora {

void SimpleGameList::Inject(engine::di::Container& container)
{
    GameListBase::Inject(container);
    _cells.SetContainer(&container);
}

std::vector<GameData> SimpleGameList::GetIds(const std::vector<GameDataEndless>& ids, const std::string& packId) const
{
    // Without a themes service the new games are passed as null.
    return GameListRecords::NewLabelInputs(ids, packId, _themesService ? _themesService->NewGamesEndlessData() : nullptr,
                                           _saveUserData.get(), CurrentProfileUuid(_userProfilesService));
}

std::optional<std::vector<GameData>> SimpleGameList::OwnIds() const
{
    // An empty room counts as having no own ids, just like a missing one.
    if (!showOnStart || !roomEndlessData || roomEndlessData->games.empty()) return std::nullopt;
    return GetIds(roomEndlessData->games, roomEndlessData->roomId);
}

void SimpleGameList::UpdateList(std::vector<GameData> items)
{
    // Must stay ahead of Fill, which receives the records by move.
    SetClicks(items);
    _cells.Fill(rotalist.Get(), std::move(items), true);
}

} // namespace Velmora
