/*
 * Declares the row view, the interface its pooled cells report to, and the pair of tile and index
 * that both lists hold. A bound cell goes into one of the two lists depending on IsReady, and the
 * visible and invisible events tell listeners when it changes sides. Cells come in through
 * IGamesGroup, while the presenter works through IGamesGroupView.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace Velmora::Navigation::MainMenu {

class GameView;

// Holds a plain pointer and does not own the tile. Equality takes both members, so a recycled tile
// bound to another index is a different pair: removing {tile, 3} leaves {tile, 8} in place.
struct GameViewWithIndex {
    GameView* View = nullptr;
    int Index = -1;
    bool operator==(const GameViewWithIndex&) const = default;
};

// What a pooled cell reports to the row above it.
class IGamesGroup {
public:
    virtual ~IGamesGroup() = default;
    virtual void AddView(GameView* gameView, int index) = 0;
    virtual void RemoveView(GameView* gameView, int index) = 0;
};

// A best-games row over a recycled horizontal list: bound cells become visible tiles only
// while the row is inside the ready band around the screen.
class GamesGroupView : public engine::Behaviour, public IGamesGroupView, public IGamesGroup {
public:
    engine::Ref<engine::RectTransform> _viewsContainer;
    engine::Ref<engine::RecycledScrollList> _scrollRect;

    engine::EventAccessor<std::shared_ptr<GameInfo>> OnGameClicked() override { return engine::EventAccessor(_onGameClicked); }
    engine::EventAccessor<IGameView*, int> OnGameBecameVisible() override { return engine::EventAccessor(_onVisible); }
    engine::EventAccessor<IGameView*, int> OnGameBecameInvisible() override { return engine::EventAccessor(_onInvisible); }
    void Initialize(int gamesCount) override;
    void AddView(GameView* gameView, int index) override;
    void RemoveView(GameView* gameView, int index) override;

    // False until SetIsReady is first called with true, so cells bound before that are parked.
    bool IsReady() const { return _isReady.value_or(false); }
    void SetIsReady(bool ready);
    const std::vector<GameViewWithIndex>& VisibleViews() const { return _visibleViews; }
    const std::vector<GameViewWithIndex>& InvisibleViews() const { return _invisibleViews; }

    const char* TypeName() const override { return "GamesGroupView"; }
    template <class V>
    void Fields(V& v)
    {
        v("_viewsContainer", _viewsContainer)("_scrollRect", _scrollRect);
    }

private:
    void ShowPair(const GameViewWithIndex& pair);
    void HidePair(const GameViewWithIndex& pair);
    void OnTileClicked(std::shared_ptr<GameInfo> info);

    engine::Event<std::shared_ptr<GameInfo>> _onGameClicked;
    engine::Event<IGameView*, int> _onVisible;
    engine::Event<IGameView*, int> _onInvisible;
    std::vector<GameViewWithIndex> _visibleViews;
    // Bound cells waiting for the row to become ready; the row does not listen to their clicks.
    std::vector<GameViewWithIndex> _invisibleViews;
    // Empty is a third state that lets the first SetIsReady run whatever its value.
    std::optional<bool> _isReady;
    bool _isInitialized = false;
};

} // namespace Velmora::Navigation::MainMenu
