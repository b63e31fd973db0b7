/*
 * Fetches the game loader at injection and turns each click into a cancel request; without a
 * loader a click does nothing.
 */
#include "shell/ingame/UIButtonCancelStartGameAfterDownload.h"

#include "shell/games/IGameLoader.h"

#include "engine/di/Container.h"

namespace Velmora::InGame {

void UIButtonCancelStartGameAfterDownload::Inject(engine::di::Container& container)
{
    _gameLoader = container.TryResolve<IGameLoader>();
}

void UIButtonCancelStartGameAfterDownload::OnPointerClick(engine::PointerEventData&)
{
    if (_gameLoader) _gameLoader->CancelLoading();
}

} // namespace Velmora::InGame
