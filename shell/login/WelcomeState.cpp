/*
 * Runs the welcome step of the login state machine. Enter waits for the onboarding service, goes
 * straight to the menu if the onboarding is done, and otherwise shows the screen and listens to
 * its two events. Each event is logged and then leads to the next state. Exit and Dispose take the
 * handlers off again.
 */
#include "shell/login/WelcomeState.h"

#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"

namespace Velmora::StateMachine {

WelcomeState::WelcomeState(std::shared_ptr<IOnboardingService> onboardingService,
                           std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                           std::shared_ptr<Login::WelcomeScreen> screen,
                           std::shared_ptr<Analytics::IEventsButton> eventsButton,
                           std::shared_ptr<Analytics::IEventsCustom> eventsCustom)
    : OnboardingStateBase(std::move(eventsButton)), _onboardingService(std::move(onboardingService)),
      _screenManager(std::move(screenManager)), _screen(std::move(screen)), _eventsCustom(std::move(eventsCustom))
{
}

engine::Task<> WelcomeState::Enter()
{
    // The local copy keeps the service alive across the frames this coroutine waits.
    auto onboarding = _onboardingService;
    while (!onboarding->IsInitialized()) co_await engine::Tasks::NextFrame();
    if (onboarding->IsOnboardingCompleted()) {
        // Leaves before the screen is shown or subscribed to, so a finished onboarding doesn't
        // bring up the welcome screen.
        NextState(StateId::Menu);
        co_return;
    }
    LoginScreenOrientationManager::RequestDefaultOrientation().Forget();
    // The orientation request isn't awaited; one frame passes before the screen is shown.
    co_await engine::Tasks::NextFrame();
    _eventsCustom->LogEvent("open_scene", "onboarding_get_started");
    _screenManager->HideAllAndShow(_screen->GetSceneObject()->Name());
    // Entering twice would otherwise add the handlers twice, and one click would log and change
    // the state two times.
    Unsubscribe();
    _screen->LoginClicked.Add(this, &WelcomeState::OnLoginClicked);
    _screen->GetStartedClicked.Add(this, &WelcomeState::OnGetStartedClicked);
}

engine::Task<> WelcomeState::Exit()
{
    Unsubscribe();
    co_return;
}

// Enter calls this before anything was added, so removing an absent handler has to be harmless.
void WelcomeState::Unsubscribe()
{
    _screen->LoginClicked.Remove(this, &WelcomeState::OnLoginClicked);
    _screen->GetStartedClicked.Remove(this, &WelcomeState::OnGetStartedClicked);
}

void WelcomeState::OnLoginClicked()
{
    _eventsButton->LogEventButtonClickedWithCustomScene("sign_in", "onboarding_get_started");
    NextState(StateId::Login);
}

void WelcomeState::OnGetStartedClicked()
{
    _eventsButton->LogEventButtonClickedWithCustomScene("onboarding_get_started", "onboarding_get_started");
    NextState(StateId::Onboarding);
}

} // namespace Velmora::StateMachine
