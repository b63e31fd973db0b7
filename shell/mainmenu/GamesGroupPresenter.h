#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/ViewRef.h"

#include "engine/di/Deps.h"

namespace Velmora::Navigation::MainMenu {

// One best-games row: a tile presenter exists only while its cell is visible.
class GamesGroupPresenter final : public IGamesGroupPresenter {
public:
    using Dependencies = engine::di::Deps<GamePresenterFactory>;

    GamesGroupPresenter(std::shared_ptr<GamePresenterFactory> factory, IGamesGroupView* view, std::vector<GameData> games);
    ~GamesGroupPresenter() override;

    void Show() override;
    void Dispose() override;

    const std::vector<std::shared_ptr<IGamePresenter>>& Presenters() const { return _presenters; }
    const std::vector<GameData>& Games() const { return _games; }

private:
    void OnGameViewBecameVisible(IGameView* gameView, int index);
    void OnGameViewBecameInvisible(IGameView* gameView, int index);
    void Drop(const std::shared_ptr<IGamePresenter>& presenter);

    ViewRef<IGamesGroupView> _view;
    std::shared_ptr<GamePresenterFactory> _gamePresenterFactory;
    std::vector<GameData> _games;
    // One per game of the row, by tile index; empty while the tile is not visible.
    std::vector<std::shared_ptr<IGamePresenter>> _gamesAndPresenters;
    std::vector<std::shared_ptr<IGamePresenter>> _presenters;
    bool _requestedToShow = false;
    bool _disposed = false;
};

} // namespace Velmora::Navigation::MainMenu
