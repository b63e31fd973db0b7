/*
 * Runs the question steps of the onboarding. Each Enter subscribes to the screen, logs the
 * opening, and shows the screen, with the age and topics steps first handing it the choices and
 * the earlier answer. Age, name and avatar are written straight into the profile object shared
 * with the onboarding service, which saves it when the last step is done; topics stay in their own
 * state. The profile must exist by then, which OnboardingState ensures by waiting for the service
 * to be initialized.
 */
#include "shell/login/OnboardingSteps.h"

#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"

namespace Velmora::StateMachine::Onboarding {

template <class TScreen>
void OnboardingStep<TScreen>::Subscribe()
{
    // A virtual call, so it also removes the handler a derived step added. That is why each Enter
    // calls Subscribe first and adds its own handler afterwards; the other way round, the handler
    // would be lost at once.
    Unsubscribe();
    _screen->SubmitClicked.Add(this, &OnboardingStep::Submit);
    _screen->SkipClicked.Add(this, &OnboardingStep::Skip);
    _screen->BackClicked.Add(this, &OnboardingStep::Back);
}

template <class TScreen>
void OnboardingStep<TScreen>::Unsubscribe()
{
    _screen->SubmitClicked.Remove(this, &OnboardingStep::Submit);
    _screen->SkipClicked.Remove(this, &OnboardingStep::Skip);
    _screen->BackClicked.Remove(this, &OnboardingStep::Back);
}

template <class TScreen>
void OnboardingStep<TScreen>::OpenScene()
{
    // The id comes from the concrete step, for example "onboarding_age".
    _eventsCustom->LogEvent("open_scene", this->AnalyticsSceneId());
}

template <class TScreen>
void OnboardingStep<TScreen>::Show()
{
    // Not awaited, so the screen is shown without waiting for the orientation change.
    LoginScreenOrientationManager::RequestDefaultOrientation().Forget();
    // The screen is looked up by its scene object's name, so renaming that object affects this
    // call.
    _screenManager->HideAllAndShow(_screen->GetSceneObject()->Name());
}

// The template's bodies are in this source file, so each screen type needs its own instantiation
// here. A step built on a new screen fails to link without one.
template class OnboardingStep<Login::SelectChildAgeScreen>;
template class OnboardingStep<Login::SelectTopicsScreen>;
template class OnboardingStep<Login::EnterChildNameScreen>;
template class OnboardingStep<Login::SelectChildAvatarScreen>;

// ---------------------------------------------------------------- age

OnboardingAgeState::OnboardingAgeState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                                       std::shared_ptr<Login::SelectChildAgeScreen> screen,
                                       std::shared_ptr<Analytics::IEventsButton> eventsButton,
                                       std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                                       std::shared_ptr<IOnboardingService> onboardingService,
                                       std::shared_ptr<IDatabase<AgeRangeData>> ageRangeDatabase)
    : OnboardingStep(std::move(screenManager), std::move(screen), std::move(eventsButton), std::move(eventsCustom)),
      _onboardingService(std::move(onboardingService)), _ageRangeDatabase(std::move(ageRangeDatabase))
{
}

engine::Task<> OnboardingAgeState::Enter()
{
    Subscribe();
    _screen->AgeRangeUpdated.Add(this, &OnboardingAgeState::OnAgeRangeUpdated);
    OpenScene();
    // Empty on the first entry and after Reset. On a return through the back button the earlier
    // choice is still there and is shown again.
    if (!_selectedData) _selectedData = AgeRangeData{};
    _screen->SetAgeRanges(_ageRangeDatabase->Values(), *_selectedData);
    Show();
    co_return;
}

void OnboardingAgeState::Unsubscribe()
{
    // The override hides the base version, so it has to be called by name; otherwise submit, skip
    // and back would stay registered after Exit.
    OnboardingStep::Unsubscribe();
    _screen->AgeRangeUpdated.Remove(this, &OnboardingAgeState::OnAgeRangeUpdated);
}

void OnboardingAgeState::ApplyAge()
{
    // Changes the service's own profile object, not a copy. The fallback covers a Reset that came
    // after Enter, so skipping gives the default range's birthday.
    _onboardingService->GetProfile()->birthdate = _selectedData.value_or(AgeRangeData{}).ToBirthday();
    // Done at once: the click is logged after the next step has been entered, and the base's
    // own completion then reaches nobody.
    Complete();
}

// ---------------------------------------------------------------- topics

OnboardingTopicsState::OnboardingTopicsState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                                             std::shared_ptr<Login::SelectTopicsScreen> screen,
                                             std::shared_ptr<Analytics::IEventsButton> eventsButton,
                                             std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                                             std::shared_ptr<IDatabase<std::string>> topicsDatabase)
    : OnboardingStep(std::move(screenManager), std::move(screen), std::move(eventsButton), std::move(eventsCustom)),
      _topicsDatabase(std::move(topicsDatabase))
{
}

engine::Task<> OnboardingTopicsState::Enter()
{
    Subscribe();
    // Added after Subscribe, which would have removed it.
    _screen->SelectedTopicsUpdated.Add(this, &OnboardingTopicsState::OnTopicsUpdated);
    OpenScene();
    // Passing the stored set lets a return to this question start from the earlier selection.
    _screen->SetTopics(_topicsDatabase->Values(), _selectedTopics);
    Show();
    co_return;
}

void OnboardingTopicsState::Unsubscribe()
{
    OnboardingStep::Unsubscribe();
    _screen->SelectedTopicsUpdated.Remove(this, &OnboardingTopicsState::OnTopicsUpdated);
}

void OnboardingTopicsState::OnTopicsUpdated(const std::vector<std::string>& topics)
{
    // The list is the whole selection, not a change to it, so the old one is dropped first. A list
    // of "a", "b", "a" leaves the set with "a" and "b"; an empty list leaves nothing selected.
    _selectedTopics.clear();
    _selectedTopics.insert(topics.begin(), topics.end());
}

// ---------------------------------------------------------------- name

OnboardingNameState::OnboardingNameState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                                         std::shared_ptr<Login::EnterChildNameScreen> screen,
                                         std::shared_ptr<Analytics::IEventsButton> eventsButton,
                                         std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                                         std::shared_ptr<IOnboardingService> onboardingService)
    : OnboardingStep(std::move(screenManager), std::move(screen), std::move(eventsButton), std::move(eventsCustom)),
      _onboardingService(std::move(onboardingService))
{
}

// Sets no text on the screen, so a name typed earlier remains there until Reset clears it. With no
// extra event to listen to, the base Unsubscribe is enough.
engine::Task<> OnboardingNameState::Enter()
{
    Subscribe();
    OpenScene();
    Show();
    co_return;
}

void OnboardingNameState::ApplyName()
{
    const std::string name = _screen->Name();
    // Submit and skip both come here: typed text is kept even on skip, and only an empty field
    // becomes "My Child".
    _onboardingService->GetProfile()->name = name.empty() ? std::string(DefaultName) : name;
    Complete();
}

// ---------------------------------------------------------------- avatar

OnboardingAvatarState::OnboardingAvatarState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                                             std::shared_ptr<Login::SelectChildAvatarScreen> screen,
                                             std::shared_ptr<Analytics::IEventsButton> eventsButton,
                                             std::shared_ptr<Analytics::IEventsCustom> eventsCustom,
                                             std::shared_ptr<AvatarDatabase> avatarDatabase,
                                             std::shared_ptr<IOnboardingService> onboardingService)
    : OnboardingStep(std::move(screenManager), std::move(screen), std::move(eventsButton), std::move(eventsCustom)),
      _avatarDatabase(std::move(avatarDatabase)), _onboardingService(std::move(onboardingService))
{
}

engine::Task<> OnboardingAvatarState::Enter()
{
    Subscribe();
    _screen->AvatarUpdated.Add(this, &OnboardingAvatarState::OnAvatarUpdated);
    OpenScene();
    Show();
    // The wait can last many frames, so the coroutine keeps its own pointer to the screen. The
    // pointer does not keep the scene object alive, hence the IsAlive check ahead of each access
    // in the loop.
    auto screen = _screen;
    while (screen->IsAlive() && !screen->GetSceneObject()->ActiveInHierarchy()) co_await engine::Tasks::NextFrame();
    // The loop ends either because the screen became active or because it was destroyed; only the
    // first may go on.
    if (!screen->IsAlive()) co_return;
    // An empty database leaves the screen's avatars as they are.
    if (!_avatarDatabase->avatars.empty()) screen->SetAvatars(_avatarDatabase->avatars);
}

void OnboardingAvatarState::Unsubscribe()
{
    OnboardingStep::Unsubscribe();
    // Matches the Add in Enter; object and method must be the same pair for the removal to find
    // it.
    _screen->AvatarUpdated.Remove(this, &OnboardingAvatarState::OnAvatarUpdated);
}

// Does not call Complete, unlike the age and name steps: the base class completes the step after
// this hook.
void OnboardingAvatarState::ApplyAvatar() { _onboardingService->GetProfile()->avatar = _avatarName; }

} // namespace Velmora::StateMachine::Onboarding
