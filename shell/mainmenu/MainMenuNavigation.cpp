/*
 * Shows the main screen one frame after start-up and clears the current category and game when the
 * menu scene initializes.
 */
#include "shell/mainmenu/MainMenuNavigation.h"

#include "shell/games/ICategoryService.h"
#include "shell/games/IGamesService.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"

namespace Velmora::Navigation::MainMenu {

void MainMenuNavigation::ShowMainScreen()
{
    if (_mainScreenPresenter) {
        engine::Log::Info("Main screen already shown!");
        return;
    }
    _mainScreenPresenter = _mainScreenFactory->Create();
    _mainScreenPresenter->Show();
}

void MainMenuNavigation::Dispose()
{
    if (!_mainScreenPresenter) return;
    // The field is emptied first, so a nested or repeated Dispose finds nothing left to do.
    auto presenter = std::move(_mainScreenPresenter);
    presenter->Dispose();
}

void MainMenuController::Initialize() { ShowNextFrame(_navigation).Forget(); }

// Static, with its own share of the navigation: the wait does not depend on the controller staying
// alive.
engine::Task<> MainMenuController::ShowNextFrame(std::shared_ptr<IMainMenuNavigation> navigation)
{
    co_await engine::Tasks::NextFrame();
    navigation->ShowMainScreen();
}

} // namespace Velmora::Navigation::MainMenu

namespace UI::MainMenu {

void MenuCategoryManager::Initialize() { _categoryService->Reset(); }

void MenuGamesManager::Initialize() { _gamesService->ResetCurrentGameId(); }

} // namespace UI::MainMenu
