#pragma once
// Everything the container needs to see to bind the user data store, and a catalogue of
// listed games for the learning path's tests and benchmark.
#include "shell/accounts/IApiGamesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/tests/NullGameLoader.h"

#include <initializer_list>
#include <map>
#include <string>

namespace Velmora::PathTests {

// A catalogue of the given tap games.
class ListedGames final : public IGamesDatabase {
public:
    ListedGames(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids) Add(id);
    }
    // game_0 ... game_{count - 1}
    explicit ListedGames(int count)
    {
        for (int i = 0; i < count; ++i) Add("game_" + std::to_string(i));
    }
    bool IsInitialized() const override { return true; }
    const GamesById& Games() const override { return _games; }
    const GameData& GetGameData(const std::string& gameId) const override { return _games.at(gameId); }
    void LoadData(const std::string&) override {}

private:
    void Add(const std::string& id) { _games[id] = GameData::Make(id, "tap", ""); }
    GamesById _games;
};

// A loader that counts the cancels of its load.
class CancelCountingLoader final : public shell_tests::NullGameLoader {
public:
    void CancelLoading() override { ++cancels; }
    int cancels = 0;
};

} // namespace Velmora::PathTests
