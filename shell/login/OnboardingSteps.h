/*
 * Declares a shared step template and the concrete steps built on it. Screen events enter through
 * the template's private forwarders, pass to the click handlers of the state base, and come back
 * to a step through its OnSubmit and OnSkip hooks. Unsubscribe is the one place where handlers are
 * taken off, reached from Subscribe, Exit and Dispose alike. Three steps share the service's
 * profile object, so an answer is visible to the service as soon as it is written.
 */
#pragma once
// The four onboarding steps: each shows its screen, keeps its answer and writes it into the
// onboarding profile.
#include "shell/login/IOnboardingService.h"
#include "shell/accounts/onboarding/AgeRangeData.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/IDatabase.h"
#include "shell/login/EnterChildNameScreen.h"
#include "shell/login/SelectChildAgeScreen.h"
#include "shell/login/SelectChildAvatarScreen.h"
#include "shell/login/SelectTopicsScreen.h"
#include "shell/login/StateBase.h"

#include "engine/di/Deps.h"

#include <optional>
#include <set>
#include <string>

namespace Velmora::Analytics {
class IEventsCustom;
}

namespace Velmora::StateMachine::Onboarding {

// What every step holds: the scene's screen stack, its screen and the analytics senders.
template <class TScreen>
class OnboardingStep : public OnboardingStateBase<OnboardingStateId> {
public:
    // The button analytics sender goes to the state base; the other three pointers are kept here.
    OnboardingStep(std::shared_ptr<ScreenMgr::ScreenManager> screenManager, std::shared_ptr<TScreen> screen,
                   std::shared_ptr<Analytics::IEventsButton> eventsButton,
                   std::shared_ptr<Analytics::IEventsCustom> eventsCustom)
        : OnboardingStateBase(std::move(eventsButton)), _screenManager(std::move(screenManager)),
          _screen(std::move(screen)), _eventsCustom(std::move(eventsCustom))
    {
    }
    engine::Task<> Exit() override
    {
        // Virtual, so leaving the step also removes the handlers added by the concrete class.
        Unsubscribe();
        co_return;
    }
    // Covers a step that is torn down without Exit. It has to run while the derived object is
    // whole, since a call from the base destructor would no longer reach the override.
    void Dispose() override { Unsubscribe(); }

protected:
    // The screen's submit, skip and back, and the step's own events.
    void Subscribe();
    // An override must call this version as well as removing its own handlers.
    virtual void Unsubscribe();
    void Show();
    void OpenScene();

    std::shared_ptr<ScreenMgr::ScreenManager> _screenManager;
    // May outlive the scene object behind it, so code that resumes after a wait has to ask IsAlive
    // first.
    std::shared_ptr<TScreen> _screen;
    std::shared_ptr<Analytics::IEventsCustom> _eventsCustom;

private:
    // Member functions of this class that the screen's events can be bound to; the same three are
    // named in Subscribe and Unsubscribe.
    void Submit() { this->OnSubmitClicked(); }
    void Skip() { this->OnSkipClicked(); }
    void Back() { this->OnBackClicked(); }
};

// Asks for an age range and stores it as a birthdate. Submit and skip do the same work, so a skip
// still records the range selected at that moment.
class OnboardingAgeState final : public OnboardingStep<Login::SelectChildAgeScreen>, public IResetable {
public:
    using Dependencies = engine::di::Deps<ScreenMgr::ScreenManager, Login::SelectChildAgeScreen, Analytics::IEventsButton,
                                          Analytics::IEventsCustom, IOnboardingService, IDatabase<AgeRangeData>>;
    OnboardingAgeState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                       std::shared_ptr<Login::SelectChildAgeScreen> screen,
                       std::shared_ptr<Analytics::IEventsButton> eventsButton,
                       std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                       std::shared_ptr<IOnboardingService> onboardingService,
                       std::shared_ptr<IDatabase<AgeRangeData>> ageRangeDatabase);
    OnboardingStateId Id() const override { return OnboardingStateId::Age; }
    std::string AnalyticsSceneId() const override { return "onboarding_age"; }
    engine::Task<> Enter() override;
    // Leaves the choice empty rather than default; the next Enter fills in the default range.
    void Reset() override { _selectedData.reset(); }

protected:
    void OnSubmit() override { ApplyAge(); }
    void OnSkip() override { ApplyAge(); }
    void Unsubscribe() override;

private:
    void ApplyAge();
    // Only remembers the range. The profile changes on submit or skip, so going back leaves its
    // birthdate untouched.
    void OnAgeRangeUpdated(const AgeRangeData& range) { _selectedData = range; }

    std::shared_ptr<IOnboardingService> _onboardingService;
    std::shared_ptr<IDatabase<AgeRangeData>> _ageRangeDatabase;
    // Empty means nothing chosen since construction or the last Reset, which is different from a
    // chosen default range.
    std::optional<AgeRangeData> _selectedData;
};

// Collects topics without touching the profile: it takes no onboarding service, and the answer is
// read through SelectedTopics. It overrides neither OnSubmit nor OnSkip, so both clicks follow the
// state base.
class OnboardingTopicsState final : public OnboardingStep<Login::SelectTopicsScreen>, public IResetable {
public:
    using Dependencies = engine::di::Deps<ScreenMgr::ScreenManager, Login::SelectTopicsScreen, Analytics::IEventsButton,
                                          Analytics::IEventsCustom, IDatabase<std::string>>;
    OnboardingTopicsState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                          std::shared_ptr<Login::SelectTopicsScreen> screen,
                          std::shared_ptr<Analytics::IEventsButton> eventsButton,
                          std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                          std::shared_ptr<IDatabase<std::string>> topicsDatabase);
    OnboardingStateId Id() const override { return OnboardingStateId::Topics; }
    std::string AnalyticsSceneId() const override { return "onboarding_topic"; }
    engine::Task<> Enter() override;
    void Reset() override { _selectedTopics.clear(); }
    // Refers to the live set, which the next topics update or Reset changes; copy it to keep a
    // snapshot.
    const std::set<std::string>& SelectedTopics() const { return _selectedTopics; }

protected:
    void Unsubscribe() override;

private:
    void OnTopicsUpdated(const std::vector<std::string>& topics);

    std::shared_ptr<IDatabase<std::string>> _topicsDatabase;
    // A set, so a topic counts once and iteration is in sorted order, not in the order of
    // selection.
    std::set<std::string> _selectedTopics;
};

// Keeps no copy of the answer. The text lives in the screen and is read once, on submit or skip.
class OnboardingNameState final : public OnboardingStep<Login::EnterChildNameScreen>, public IResetable {
public:
    // Same text as OnboardingService::s_defaultName, but a separate constant, so a change to one
    // has to be made in both.
    static constexpr const char* DefaultName = "My Child";
    using Dependencies = engine::di::Deps<ScreenMgr::ScreenManager, Login::EnterChildNameScreen, Analytics::IEventsButton,
                                          Analytics::IEventsCustom, IOnboardingService>;
    OnboardingNameState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                        std::shared_ptr<Login::EnterChildNameScreen> screen,
                        std::shared_ptr<Analytics::IEventsButton> eventsButton,
                        std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                        std::shared_ptr<IOnboardingService> onboardingService);
    OnboardingStateId Id() const override { return OnboardingStateId::Name; }
    std::string AnalyticsSceneId() const override { return "onboarding_name"; }
    engine::Task<> Enter() override;
    // Clears the screen itself, because that is where the answer is held.
    void Reset() override { _screen->SetName(""); }

protected:
    void OnSubmit() override { ApplyName(); }
    void OnSkip() override { ApplyName(); }

private:
    void ApplyName();
    std::shared_ptr<IOnboardingService> _onboardingService;
};

// Asks for an avatar and stores its name. It is not IResetable, so the last reported name stays
// with the object across runs until the screen reports another.
class OnboardingAvatarState final : public OnboardingStep<Login::SelectChildAvatarScreen> {
public:
    using Dependencies = engine::di::Deps<ScreenMgr::ScreenManager, Login::SelectChildAvatarScreen,
                                          Analytics::IEventsButton, Analytics::IEventsCustom, AvatarDatabase,
                                          IOnboardingService>;
    OnboardingAvatarState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                          std::shared_ptr<Login::SelectChildAvatarScreen> screen,
                          std::shared_ptr<Analytics::IEventsButton> eventsButton,
                          std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                          std::shared_ptr<AvatarDatabase> avatarDatabase,
                          std::shared_ptr<IOnboardingService> onboardingService);
    OnboardingStateId Id() const override { return OnboardingStateId::Avatar; }
    std::string AnalyticsSceneId() const override { return "onboarding_avatar"; }
    // Keeps running after the screen is requested: the avatars are handed over only once the
    // screen is active.
    engine::Task<> Enter() override;

protected:
    void OnSubmit() override { ApplyAvatar(); }
    void OnSkip() override { ApplyAvatar(); }
    void Unsubscribe() override;

private:
    void ApplyAvatar();
    // Copies the name, so the string passed by the event need not outlive the call.
    void OnAvatarUpdated(const std::string& name) { _avatarName = name; }

    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<IOnboardingService> _onboardingService;
    std::string _avatarName;
};

} // namespace Velmora::StateMachine::Onboarding
