/*
 * Passes a pooled cell's shown and returned events on to the games row it sits under. Awake caches
 * the cell's tile and pool events and subscribes, and OnDestroy unsubscribes. The row is looked up
 * anew at each event, so a cell moved under another parent reports to the row it is in now.
 */
#include "shell/mainmenu/GamesGroupItem.h"

#include "shell/mainmenu/GameView.h"
#include "shell/mainmenu/GamesGroupView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Velmora::Navigation::MainMenu {

namespace {

IGamesGroup* NearestGamesGroup(engine::SceneObject* from)
{
    // Starts at the cell itself and climbs, so the closest row wins; with no row above, the
    // callers drop the event.
    for (auto* t = from->GetTransform(); t; t = t->Parent())
        if (auto* row = t->GetSceneObject()->GetComponent<GamesGroupView>()) return row;
    return nullptr;
}

} // namespace

void GamesGroupItem::Awake()
{
    _gameVeiw = GetSceneObject()->GetComponent<GameView>();
    _scrollPoolEvents = GetSceneObject()->GetComponent<ScrollPoolEvents>();
    if (auto* events = _scrollPoolEvents.Get()) {
        events->OnShown.Add(this, &GamesGroupItem::OnShown);
        events->OnReturnedToPool.Add(this, &GamesGroupItem::OnReturnedToPool);
    }
}

void GamesGroupItem::OnDestroy()
{
    if (auto* events = _scrollPoolEvents.Get()) {
        events->OnShown.Remove(this, &GamesGroupItem::OnShown);
        events->OnReturnedToPool.Remove(this, &GamesGroupItem::OnReturnedToPool);
    }
}

void GamesGroupItem::OnShown(ScrollPoolEvents* sender)
{
    if (auto* row = NearestGamesGroup(GetSceneObject())) row->AddView(_gameVeiw.Get(), sender->Index());
}

void GamesGroupItem::OnReturnedToPool(ScrollPoolEvents* sender)
{
    if (auto* row = NearestGamesGroup(GetSceneObject())) row->RemoveView(_gameVeiw.Get(), sender->Index());
}

} // namespace Velmora::Navigation::MainMenu
