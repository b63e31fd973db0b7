#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/scenes/SceneReference.h"

#include "apptoolkit/transition/SceneTransition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Button.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::DevScenes {

// A developer scene's component that lists every game of the catalogue in the game-list
// pop-up once the game loader is ready. Written against the pop-up's Show(games, room), so that
// the pop-up knows nothing of it; named for the learning path's pop-up below.
template <class TGameListPopUp>
class TestLoadAllGameOf : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float TransitionSeconds = 1.0f;

    SceneReference _sceneMainMenu;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<IGameLoader> _gameLoader;
    engine::Ref<TGameListPopUp> _uiIGameListPopUp;
    engine::Ref<engine::Button> _backButton;

    void Inject(engine::di::Container& container) override
    {
        _gamesDatabase = container.TryResolve<IGamesDatabase>();
        _gameLoader = container.TryResolve<IGameLoader>();
    }

    // Keeps, in order, the games whose lower-case id is a key of the database.
    std::vector<GameData> GetIds(const std::vector<GameData>& games) const
    {
        std::vector<GameData> kept;
        if (!_gamesDatabase) return kept;
        const auto& known = _gamesDatabase->Games();
        for (const auto& game : games) {
            std::string id = game.gameId;
            for (auto& c : id) c = char(std::tolower(static_cast<unsigned char>(c)));
            if (known.count(id)) kept.push_back(game);
        }
        return kept;
    }

    void OnBack()
    {
        if (auto* transition = PelloMi::SceneTransition::_instance())
            StartRoutine(transition->LoadSceneAsyncWithTransition(_sceneMainMenu.Name(), TransitionSeconds, std::nullopt));
    }

    int ShownCount() const { return _shown; }

    template <class V>
    void Fields(V& v)
    {
        v("_sceneMainMenu", _sceneMainMenu)("_uiIGameListPopUp", _uiIGameListPopUp)("_backButton", _backButton);
    }

protected:
    void Start() override
    {
        if (auto* button = _backButton.Get()) button->OnClick().AddListener(this, &TestLoadAllGameOf::OnBack);
        StartRoutine(ShowAllGames());
    }

private:
    engine::Routine ShowAllGames()
    {
        if (!_gameLoader || !_gamesDatabase) {
            engine::Log::Error("TestLoadAllGame: the game loader or the games database is not bound; nothing is listed");
            co_return;
        }
        while (!_gameLoader->IsInitialized()) co_await engine::NextFrame{};
        std::vector<GameData> games;
        for (const auto& [id, game] : _gamesDatabase->Games()) games.push_back(game);
        if (auto* popup = _uiIGameListPopUp.Get()) {
            popup->Show(GetIds(games), "");
            ++_shown;
        }
        if (auto* transition = PelloMi::SceneTransition::_instance()) StartRoutine(transition->TransitionOut(TransitionSeconds));
    }

    int _shown = 0;
};

// The developer scene's list of every game, shown in the learning path's pop-up.
using TestLoadAllGame = TestLoadAllGameOf<UIGameListPopUp>;

} // namespace Velmora::DevScenes
