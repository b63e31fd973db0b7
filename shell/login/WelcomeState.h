/*
 * Declares the state that connects WelcomeScreen's events to the Login and Onboarding states. It
 * holds shared pointers to its services, and the container reads their types from Dependencies.
 */
#pragma once
#include "shell/login/IOnboardingService.h"
#include "shell/login/StateBase.h"
#include "shell/login/WelcomeScreen.h"

#include "engine/di/Deps.h"

namespace Velmora::Analytics {
class IEventsCustom;
}

namespace Velmora::StateMachine {

// The welcome screen: sign in, or get started with the onboarding.
class WelcomeState final : public OnboardingStateBase<StateId> {
public:
    using Dependencies = engine::di::Deps<IOnboardingService, ScreenMgr::ScreenManager, Login::WelcomeScreen,
                                          Analytics::IEventsButton, Analytics::IEventsCustom>;
    // The parameters follow the order of the types in Dependencies; keep both lists in step. The
    // button events go to the base class, the rest stay here.
    WelcomeState(std::shared_ptr<IOnboardingService> onboardingService,
                 std::shared_ptr<ScreenMgr::ScreenManager> screenManager, std::shared_ptr<Login::WelcomeScreen> screen,
                 std::shared_ptr<Analytics::IEventsButton> eventsButton,
                 std::shared_ptr<Analytics::IEventsCustom> eventsCustom);

    StateId Id() const override { return StateId::Welcome; }
    // The same text is passed as the scene of both button events, so a change here has to be made
    // in WelcomeState.cpp too.
    std::string AnalyticsSceneId() const override { return "onboarding_get_started"; }
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    // Takes the handlers off the screen even if the state is disposed of without an Exit.
    void Dispose() override { Unsubscribe(); }

private:
    void OnLoginClicked();
    void OnGetStartedClicked();
    void Unsubscribe();

    std::shared_ptr<IOnboardingService> _onboardingService;
    std::shared_ptr<ScreenMgr::ScreenManager> _screenManager;
    std::shared_ptr<Login::WelcomeScreen> _screen;
    std::shared_ptr<Analytics::IEventsCustom> _eventsCustom;
};

} // namespace Velmora::StateMachine
