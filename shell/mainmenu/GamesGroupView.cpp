/*
 * Sorts the bound cells of a row into visible and parked ones and reports each crossing. AddView
 * puts a cell in the list that fits the current readiness, SetIsReady moves the cells over when
 * that changes, and RemoveView takes one out. ShowPair and HidePair keep the click subscription in
 * step with the events, so clicks on a parked tile are not forwarded.
 */
#include "shell/mainmenu/GamesGroupView.h"

#include "shell/mainmenu/GameView.h"

#include <algorithm>

namespace Velmora::Navigation::MainMenu {

void GamesGroupView::Initialize(int gamesCount)
{
    if (auto* list = _scrollRect.Get()) {
        list->SetDataSource(std::make_shared<engine::IndexCellDataSource>());
        list->SetTotalCount(gamesCount);
        list->RefillCells(0);
    }
    // Not (0, 0): one pixel left of the start.
    if (auto* content = _viewsContainer.Get()) content->SetAnchoredPosition({-1, 0});
    _isInitialized = true;
}

void GamesGroupView::SetIsReady(bool ready)
{
    // Until the first call _isReady is empty, so even a first false passes this test.
    if (_isReady && *_isReady == ready) return;
    _isReady = ready;
    if (ready) {
        while (!_invisibleViews.empty()) {
            auto pair = _invisibleViews.back();
            _invisibleViews.pop_back();
            // Moved to its new list before the event is raised, so a handler sees the lists up to
            // date. Cells are taken from the back: parked 0, 1, 2 are shown as 2, 1, 0.
            _visibleViews.push_back(pair);
            ShowPair(pair);
        }
    } else {
        while (!_visibleViews.empty()) {
            auto pair = _visibleViews.back();
            _visibleViews.pop_back();
            _invisibleViews.push_back(pair);
            HidePair(pair);
        }
    }
}

void GamesGroupView::AddView(GameView* gameView, int index)
{
    if (index == -1 || !gameView) return;
    GameViewWithIndex pair{gameView, index};
    if (IsReady()) {
        _visibleViews.push_back(pair);
        ShowPair(pair);
    } else {
        _invisibleViews.push_back(pair);
    }
}

void GamesGroupView::RemoveView(GameView* gameView, int index)
{
    if (index == -1 || !gameView) return;
    GameViewWithIndex pair{gameView, index};
    std::erase(_visibleViews, pair);
    std::erase(_invisibleViews, pair);
    // Raised for a parked cell too; GamesGroupPresenter finds an empty slot for it and does
    // nothing.
    HidePair(pair);
}

void GamesGroupView::ShowPair(const GameViewWithIndex& pair)
{
    pair.View->OnClick().Add(this, &GamesGroupView::OnTileClicked);
    _onVisible.Raise(pair.View, pair.Index);
}

void GamesGroupView::HidePair(const GameViewWithIndex& pair)
{
    pair.View->OnClick().Remove(this, &GamesGroupView::OnTileClicked);
    _onInvisible.Raise(pair.View, pair.Index);
}

void GamesGroupView::OnTileClicked(std::shared_ptr<GameInfo> info) { _onGameClicked.Raise(info); }

} // namespace Velmora::Navigation::MainMenu
