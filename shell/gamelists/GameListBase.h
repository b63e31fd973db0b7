#pragma once
#include "shell/catalogue/GameData.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora {

enum class GameListFlags;
class IGameLoader;
class IGamesDatabase;
class IThemesService;
class IUserProfilesService;
class SaveUserData;

// The family of the older menus' game lists: they fill once when they start, from every game
// of the catalogue or from their own source, and select a game through the loader.
class GameListBase : public engine::Behaviour, public engine::di::IInjectable {
public:
    bool showOnStart = true;
    bool showAllGames = false;

    // Builds the shown records from input records and puts them into the view.
    void Show(const std::vector<GameData>& gameIDs);
    // The shown records' click callback.
    void OnClick(const GameData& gameData);
    virtual void UpdateList(std::vector<GameData> items) = 0;

    void Inject(engine::di::Container& container) override;
    const std::vector<GameData>& Shown() const { return _shown; }

protected:
    void Start() override;
    // The input records of the list's own source; nothing when its fill condition does not hold.
    virtual std::optional<std::vector<GameData>> OwnIds() const = 0;
    virtual GameListFlags Flags() const = 0;
    // Each shown record's click callback is this list's selection.
    void SetClicks(std::vector<GameData>& items);

    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IThemesService> _themesService;
    engine::di::Container* _container = nullptr;

private:
    engine::Task<> StartUp();
    std::vector<GameData> _shown;
};

} // namespace Velmora
