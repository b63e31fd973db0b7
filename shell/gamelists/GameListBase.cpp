/*
 * Fills a menu's game list when it starts, from the whole catalogue or from the list's own source,
 * and passes taps to the loader. Both ways end in Show, which builds the records, attaches the
 * click callbacks and hands the result to the subclass's UpdateList.
 */
#include "shell/gamelists/GameListBase.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/scenes/IThemesService.h"
#include "shell/gamelists/GameListRecords.h"

#include "engine/async/Delay.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"

namespace Velmora {

void GameListBase::Inject(engine::di::Container& container)
{
    _gameLoader = container.TryResolve<IGameLoader>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _themesService = container.TryResolve<IThemesService>();
    _container = &container;
}

void GameListBase::Start() { StartUp().Forget(); }

engine::Task<> GameListBase::StartUp()
{
    engine::Ref<GameListBase> self(this);
    if (showAllGames) {
        while (!_gameLoader || !_gameLoader->IsInitialized()) {
            co_await engine::Tasks::NextFrame();
            // The list can be destroyed during the wait, so the reference is checked before any
            // member is read again.
            if (!self) co_return;
        }
        std::vector<GameData> all;
        if (_gamesDatabase)
            for (const auto& [id, game] : _gamesDatabase->Games()) all.push_back(game);
        Show(all);
        co_return;
    }
    if (auto ids = OwnIds()) Show(*ids);
}

void GameListBase::Show(const std::vector<GameData>& gameIDs)
{
    _shown = GameListRecords::Build(_gamesDatabase.get(), _saveUserData.get(), gameIDs, Flags());
    // Must precede UpdateList, which takes its items by value: callbacks set later would not reach
    // the view's copy.
    SetClicks(_shown);
    UpdateList(_shown);
}

void GameListBase::SetClicks(std::vector<GameData>& items)
{
    engine::Ref<GameListBase> self(this);
    for (auto& item : items)
        item.onClick = [self](const GameData& game) {
            // Records can outlive the list; a tap then does nothing.
            if (auto* list = self.Get()) list->OnClick(game);
        };
}

void GameListBase::OnClick(const GameData& gameData)
{
    if (_gameLoader) _gameLoader->LoadGame(gameData, false).Forget();
}

} // namespace Velmora
