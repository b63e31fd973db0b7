/*
 * Declares the header's view, which knows only scene objects and its click event, and the
 * presenter that gives the click its meaning. The two meet through IHeaderView: the presenter
 * sends the login state down and receives requests back through the event. The presenter shares
 * ownership of the view, so the view can still be reached when the subscription is removed on
 * disposal.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/ViewRef.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Velmora {
class IGameLoader;
class ISceneLoader;
class IUserAccountService;
namespace Analytics {
class IEventsButton;
class IEventsCustom;
} // namespace Analytics
} // namespace Velmora

namespace Velmora::Navigation::MainMenu {

// The header: the for-parents button and the signed-in and signed-out decorations.
class HeaderView : public engine::Behaviour, public IHeaderView {
public:
    engine::Ref<engine::Button> _forParentsButton;
    // Objects active only while signed in; SetIsLoggedIn gives the list below the opposite state.
    std::vector<engine::Ref<engine::SceneObject>> _loggedInObjects;
    std::vector<engine::Ref<engine::SceneObject>> _loggedOutObjects;

    // Hands out an accessor to the private event, which the view itself raises in
    // OnForParentsClick.
    engine::EventAccessor<> OnForParentsRequested() override { return engine::EventAccessor(_onForParentsRequested); }
    void SetIsLoggedIn(bool isLoggedIn) override;

    const char* TypeName() const override { return "HeaderView"; }
    template <class V>
    void Fields(V& v)
    {
        v("_forParentsButton", _forParentsButton)("_loggedInObjects", _loggedInObjects)("_loggedOutObjects",
                                                                                          _loggedOutObjects);
    }

protected:
    // Attaches the click handler; a header without a button simply never raises the event.
    void Awake() override;

private:
    void OnForParentsClick() { _onForParentsRequested.Raise(); }
    engine::Event<> _onForParentsRequested;
};

// Leads parents through the parental gate into the parents' area; a game still downloading
// will not open once the button is pressed.
class HeaderPresenter final : public IHeaderPresenter {
public:
    using Dependencies = engine::di::Deps<IHeaderView, IUserAccountService, Analytics::IEventsButton,
                                          Analytics::IEventsCustom, IGameLoader, ISceneLoader>;

    HeaderPresenter(std::shared_ptr<IHeaderView> view, std::shared_ptr<IUserAccountService> userAccountService,
                    std::shared_ptr<Analytics::IEventsButton> eventsButton,
                    std::shared_ptr<Analytics::IEventsCustom> eventsCustom, std::shared_ptr<IGameLoader> gameLoader,
                    std::shared_ptr<ISceneLoader> sceneLoader);
    // Calls Dispose, so the view's event keeps no handler pointing at a destroyed presenter.
    ~HeaderPresenter() override;

    void Dispose() override;
    void OnForParentsRequested();

private:
    std::shared_ptr<IHeaderView> _view;
    std::shared_ptr<Analytics::IEventsButton> _eventsButton;
    std::shared_ptr<Analytics::IEventsCustom> _eventsCustom;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    // True between the constructor's Add and the first Dispose; it makes a second Dispose, such as
    // the destructor's, do nothing.
    bool _subscribed = false;
};

} // namespace Velmora::Navigation::MainMenu
