/*
 * Connects the for-parents button to the parental gate and switches the signed-in and signed-out
 * decorations. A click on the view's button raises the view's event, which the presenter has
 * subscribed to in its constructor. The presenter then logs the press, cancels the game load and
 * asks the gate to open the parents' scene. Dispose ends the subscription and may be called more
 * than once.
 */
#include "shell/mainmenu/Header.h"

#include "shell/userdata/IUserAccountService.h"
#include "shell/games/IGameLoader.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Velmora::Navigation::MainMenu {

void HeaderView::Awake()
{
    if (auto* b = _forParentsButton.Get()) b->OnClick().AddListener(this, &HeaderView::OnForParentsClick);
}

void HeaderView::SetIsLoggedIn(bool isLoggedIn)
{
    // The two lists get opposite states, so one call switches both; empty references are skipped.
    for (auto& obj : _loggedInObjects)
        if (auto* o = obj.Get()) o->SetActive(isLoggedIn);
    for (auto& obj : _loggedOutObjects)
        if (auto* o = obj.Get()) o->SetActive(!isLoggedIn);
}

HeaderPresenter::HeaderPresenter(std::shared_ptr<IHeaderView> view, std::shared_ptr<IUserAccountService> userAccountService,
                                 std::shared_ptr<Analytics::IEventsButton> eventsButton,
                                 std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                                 std::shared_ptr<IGameLoader> gameLoader, std::shared_ptr<ISceneLoader> sceneLoader)
    : _view(std::move(view)), _eventsButton(std::move(eventsButton)), _eventsCustom(std::move(eventsCustom)),
      _gameLoader(std::move(gameLoader)), _sceneLoader(std::move(sceneLoader))
{
    _view->OnForParentsRequested().Add(this, &HeaderPresenter::OnForParentsRequested);
    _subscribed = true;
    // Read once, at construction; a missing account service counts as signed out.
    _view->SetIsLoggedIn(userAccountService && userAccountService->IsLoggedIn());
}

HeaderPresenter::~HeaderPresenter() { Dispose(); }

void HeaderPresenter::Dispose()
{
    if (!_subscribed) return;
    _subscribed = false;
    _view->OnForParentsRequested().Remove(this, &HeaderPresenter::OnForParentsRequested);
}

void HeaderPresenter::OnForParentsRequested()
{
    _eventsButton->LogEventButtonClicked("for_parents");
    _eventsCustom->LogEvent("parental_gate", "mainmenu", "for_parents");
    // Cancelled before the gate is looked up, so the load stops even when no gate is found.
    _gameLoader->CancelLoading();
    // The long-lived gate object of the scene, reached through its base.
    auto* gate = engine::SceneObject::FindObjectOfType<ParentalGateMathUtils::ParentalGate>();
    if (!gate) {
        // The parents' area is for adults only: without the gate nothing opens.
        engine::Log::Warning("HeaderPresenter: the parental gate is not available; the parents' area is not opened");
        return;
    }
    // The callback holds its own share of the loader and not this presenter, so it still works if
    // the presenter is gone by the time the gate calls it.
    auto loader = _sceneLoader;
    gate->Show([loader] { loader->LoadWithTransition(SceneId::ForParents); }, nullptr, true);
}

} // namespace Velmora::Navigation::MainMenu
