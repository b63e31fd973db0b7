/*
 * Declares the small services that start the menu: one owns the main screen's presenter, one
 * triggers its showing, and two reset state left from earlier play. MainMenuController reaches the
 * presenter only through IMainMenuNavigation, so creation and disposal stay in one place. The
 * controller and the two reset services act once, in Initialize.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace Velmora {
class ICategoryService;
class IGamesService;
} // namespace Velmora

namespace Velmora::Navigation::MainMenu {

// Creates the main screen presenter once and disposes it with the scene.
class MainMenuNavigation final : public IMainMenuNavigation, public engine::IDisposable {
public:
    using Dependencies = engine::di::Deps<MainScreenPresenterFactory>;
    using Interfaces = engine::di::Contracts<IMainMenuNavigation, engine::IDisposable>;

    explicit MainMenuNavigation(std::shared_ptr<MainScreenPresenterFactory> factory) : _mainScreenFactory(std::move(factory)) {}
    // Covers the case where nobody called Dispose; after an earlier call it does nothing.
    ~MainMenuNavigation() override { Dispose(); }

    void ShowMainScreen() override;
    void Dispose() override;
    // True from ShowMainScreen until Dispose, as the presenter pointer doubles as the shown state.
    bool IsShown() const { return _mainScreenPresenter != nullptr; }

private:
    std::shared_ptr<MainScreenPresenterFactory> _mainScreenFactory;
    // Empty until the first ShowMainScreen; while it is set, further calls only log a message.
    std::shared_ptr<IMainScreenPresenter> _mainScreenPresenter;
};

// Shows the main screen one frame after the scene's services have started.
class MainMenuController final : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<IMainMenuNavigation>;
    using Interfaces = engine::di::Contracts<engine::di::IInitializable>;

    explicit MainMenuController(std::shared_ptr<IMainMenuNavigation> navigation) : _navigation(std::move(navigation)) {}
    void Initialize() override;

private:
    // Takes the navigation by value, because a reference could dangle once the coroutine is
    // suspended and its caller has returned.
    static engine::Task<> ShowNextFrame(std::shared_ptr<IMainMenuNavigation> navigation);
    std::shared_ptr<IMainMenuNavigation> _navigation;
};

} // namespace Velmora::Navigation::MainMenu

namespace UI::MainMenu {

// No category is current while the main menu is open.
class MenuCategoryManager final : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<Velmora::ICategoryService>;
    using Interfaces = engine::di::Contracts<engine::di::IInitializable>;
    explicit MenuCategoryManager(std::shared_ptr<Velmora::ICategoryService> categoryService)
        : _categoryService(std::move(categoryService))
    {
    }
    // Resets the category service once at start; it does not watch for later changes.
    void Initialize() override;

private:
    std::shared_ptr<Velmora::ICategoryService> _categoryService;
};

// No game is current while the main menu is open.
class MenuGamesManager final : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<Velmora::IGamesService>;
    using Interfaces = engine::di::Contracts<engine::di::IInitializable>;
    explicit MenuGamesManager(std::shared_ptr<Velmora::IGamesService> gamesService) : _gamesService(std::move(gamesService)) {}
    // Clears only the current game id, separately from the category, which MenuCategoryManager
    // handles; neither relies on the other having run first.
    void Initialize() override;

private:
    std::shared_ptr<Velmora::IGamesService> _gamesService;
};

} // namespace UI::MainMenu
