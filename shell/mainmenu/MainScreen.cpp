/*
 * Runs the main screen's presenter: it creates the row and header presenters, shows or hides the
 * view, and blocks the screen while the game database is not initialized. Show starts a wait that
 * polls the loader once a frame, while Hide, Dispose and a new Show cancel it. However the wait
 * ends, it takes back its blocker request.
 */
#include "shell/mainmenu/MainScreen.h"

#include "shell/games/IGameLoader.h"
#include "shell/services/ScreenBlocker.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Velmora::Navigation::MainMenu {

void MainScreenView::SetActive(bool active) { GetSceneObject()->SetActive(active); }

MainScreenPresenter::MainScreenPresenter(std::shared_ptr<IMainScreenView> view,
                                         std::shared_ptr<GroupsPresenterFactory> groups,
                                         std::shared_ptr<HeaderPresenterFactory> header,
                                         std::shared_ptr<IGameLoader> loader,
                                         std::shared_ptr<IScreenBlocker> screenBlocker)
    : _view(std::move(view)), _loadConfigGameDatabase(std::move(loader)), _screenBlocker(std::move(screenBlocker))
{
    // Both child presenters start their life here, not in Show. The factories are not kept, so the
    // disposables hold the children until Dispose.
    _disposables.Add(std::shared_ptr<engine::IDisposable>(groups->Create()));
    _disposables.Add(std::shared_ptr<engine::IDisposable>(header->Create()));
}

// Covers an owner that never called Dispose. After an explicit Dispose the cancel step finds no
// source and returns.
MainScreenPresenter::~MainScreenPresenter() { Dispose(); }

void MainScreenPresenter::Show()
{
    _view->SetActive(true);
    if (_loadConfigGameDatabase->IsInitialized()) return;
    // A repeated Show during loading ends the earlier wait before its source is replaced, or
    // nothing could cancel that wait any more.
    CancelWaitForGamesDB();
    _ctsWaitForGamesDB.emplace();
    WaitForGameDatabase(_ctsWaitForGamesDB->Token()).Forget();
}

engine::Task<> MainScreenPresenter::WaitForGameDatabase(engine::CancellationToken token)
{
    // Held by the task: the blocker's request must go even when the presenter is gone.
    auto blocker = _screenBlocker;
    auto loader = _loadConfigGameDatabase;
    blocker->AddShowRequest(WaitTag);
    while (!token.IsCancellationRequested() && !loader->IsInitialized()) {
        try {
            // Cancelling can throw out of this await. The exception is swallowed so that the
            // loop's test ends the wait and the request below is still removed.
            co_await engine::Tasks::NextFrame(token);
        } catch (const engine::OperationCanceledException&) {
        }
    }
    if (token.IsCancellationRequested()) engine::Log::Info("WaitForGameDatabase is canceled");
    blocker->RemoveShowRequest(WaitTag);
}

void MainScreenPresenter::Hide()
{
    _view->SetActive(false);
    CancelWaitForGamesDB();
}

void MainScreenPresenter::CancelWaitForGamesDB()
{
    if (!_ctsWaitForGamesDB) return;
    // Cancel is what ends the polling loop; the reset then marks that no wait is left to cancel.
    _ctsWaitForGamesDB->Cancel();
    _ctsWaitForGamesDB.reset();
}

void MainScreenPresenter::Dispose()
{
    CancelWaitForGamesDB();
    _disposables.Dispose();
}

} // namespace Velmora::Navigation::MainMenu
