/*
 * Keeps a tile presenter for as long as the row view reports its cell as visible. The view's
 * events create and drop presenters by tile index, and Show reaches both those present and,
 * through a remembered flag, those created later. Dispose empties both lists and is final: visible
 * events after it are ignored.
 */
#include "shell/mainmenu/GamesGroupPresenter.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Velmora::Navigation::MainMenu {

GamesGroupPresenter::GamesGroupPresenter(std::shared_ptr<GamePresenterFactory> factory, IGamesGroupView* view,
                                         std::vector<GameData> games)
    : _view(view), _gamePresenterFactory(std::move(factory)), _games(std::move(games))
{
    _gamesAndPresenters.resize(_games.size());
    if (auto* v = _view.Get()) {
        // Subscribed before Initialize, which fills the list and can already lead to cell reports.
        v->OnGameBecameVisible().Add(this, &GamesGroupPresenter::OnGameViewBecameVisible);
        v->OnGameBecameInvisible().Add(this, &GamesGroupPresenter::OnGameViewBecameInvisible);
        v->Initialize(int(_games.size()));
    }
}

GamesGroupPresenter::~GamesGroupPresenter()
{
    Dispose();
    // The row view may outlive this presenter by a frame (it goes with the scene).
    if (auto* v = _view.Get()) {
        v->OnGameBecameVisible().Remove(this, &GamesGroupPresenter::OnGameViewBecameVisible);
        v->OnGameBecameInvisible().Remove(this, &GamesGroupPresenter::OnGameViewBecameInvisible);
    }
}

void GamesGroupPresenter::Drop(const std::shared_ptr<IGamePresenter>& presenter)
{
    presenter->Dispose();
    _presenters.erase(std::remove(_presenters.begin(), _presenters.end(), presenter), _presenters.end());
}

void GamesGroupPresenter::OnGameViewBecameVisible(IGameView* gameView, int index)
{
    if (_disposed || index < 0 || index >= int(_games.size())) return;
    if (auto old = _gamesAndPresenters[size_t(index)]) {
        engine::Log::Error("Presenter already exists - dispose it! gamdId=" + _games[size_t(index)].gameId);
        Drop(old);
    }
    auto presenter = _gamePresenterFactory->Create(gameView, _games[size_t(index)]);
    _presenters.push_back(presenter);
    // A tile that appears before the row's Show is left unshown here; Show then reaches it through
    // _presenters.
    if (_requestedToShow) presenter->Show();
    _gamesAndPresenters[size_t(index)] = presenter;
}

void GamesGroupPresenter::OnGameViewBecameInvisible(IGameView*, int index)
{
    // No _disposed check is needed: Dispose has emptied the slots, so there is nothing left to
    // drop.
    if (index < 0 || index >= int(_games.size())) return;
    if (auto presenter = _gamesAndPresenters[size_t(index)]) {
        Drop(presenter);
        _gamesAndPresenters[size_t(index)] = nullptr;
    }
}

void GamesGroupPresenter::Show()
{
    _requestedToShow = true;
    // Loops over a copy, so a change to _presenters during a call does not invalidate the
    // iteration.
    for (const auto& presenter : std::vector(_presenters)) presenter->Show();
}

void GamesGroupPresenter::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    for (const auto& presenter : std::vector(_presenters)) presenter->Dispose();
    _presenters.clear();
    std::fill(_gamesAndPresenters.begin(), _gamesAndPresenters.end(), nullptr);
}

} // namespace Velmora::Navigation::MainMenu
