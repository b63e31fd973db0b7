/*
 * Declares the main screen's view, which only switches its object on and off, and the presenter
 * that drives it. The presenter holds the row and header presenters as disposables and keeps
 * shared pointers to the view, the loader and the screen blocker. Its Show, Hide and Dispose all
 * go through one cancellable wait for the loader.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"

#include <optional>

namespace Velmora {
// Forward declarations are enough, as this header only names these types in shared pointers and in
// the dependency list.
class IScreenBlocker;
class IGameLoader;
} // namespace Velmora

namespace Velmora::Navigation::MainMenu {

// The main screen's root view.
class MainScreenView : public engine::Behaviour, public IMainScreenView {
public:
    void SetActive(bool active) override;
    const char* TypeName() const override { return "MainScreenView"; }
    template <class V>
    void Fields(V&)
    {
    }
};

// The root of the menu's presenters: the rows and the header. While the catalogue loads the
// screen takes no input.
class MainScreenPresenter final : public IMainScreenPresenter {
public:
    // The request is added and removed under this same tag, so both calls must go on using it.
    static constexpr const char* WaitTag = "MainScreenPresenter.WaitForGameDatabase";

    using Dependencies = engine::di::Deps<IMainScreenView, GroupsPresenterFactory, HeaderPresenterFactory,
                                          IGameLoader, IScreenBlocker>;

    // The parameters follow the order of the types in Dependencies; change the two together.
    MainScreenPresenter(std::shared_ptr<IMainScreenView> view, std::shared_ptr<GroupsPresenterFactory> groups,
                        std::shared_ptr<HeaderPresenterFactory> header, std::shared_ptr<IGameLoader> loader,
                        std::shared_ptr<IScreenBlocker> screenBlocker);
    ~MainScreenPresenter() override;

    void Show() override;
    void Hide() override;
    void Dispose() override;

private:
    engine::Task<> WaitForGameDatabase(engine::CancellationToken token);
    void CancelWaitForGamesDB();

    engine::reactive::CompositeDisposable _disposables;
    std::shared_ptr<IMainScreenView> _view;
    std::shared_ptr<IGameLoader> _loadConfigGameDatabase;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    // Empty before the first wait and after a cancel. It stays set when a wait ends because
    // loading finished, and a later cancel then reaches a task that is already done.
    std::optional<engine::CancellationTokenSource> _ctsWaitForGamesDB;
};

} // namespace Velmora::Navigation::MainMenu
