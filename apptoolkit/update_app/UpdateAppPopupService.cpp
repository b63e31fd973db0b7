/*
 * Drives the update prompt from its appearance to the user's answer. ShowAsync creates the view
 * when there is none, fades it in, and then reports it and connects the back key; clicks arrive at
 * OnSkip, OnDecline and OnUpdate. HideAsync completes the source that WaitForPopupHideAsync waits
 * on, while Dispose cancels it. A coroutine may resume after the service is gone, so each one that
 * touches members after a wait first checks its own copy of the shared _alive flag.
 */
#include "apptoolkit/update_app/UpdateAppPopupService.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "apptoolkit/update_app/BaseUpdateAppPopupView.h"
#include "engine/assets/Prefab.h"
#include "engine/async/Delay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace PelloMi::UpdateApp::Service {

using BackKey = Pellomi::kern_utils::BackButton::EscapeButtonClickHandler;
using Data::UpdateType;

UpdateAppPopupService::UpdateAppPopupService(std::shared_ptr<const Data::UpdateAppData> updateAppData,
                                             std::shared_ptr<Analytics::UpdateAppAnalytics> updateAppAnalytics,
                                             std::shared_ptr<IParentalGateService> parentalGateService)
    : _parentalGateService(std::move(parentalGateService)), _updateAppData(std::move(updateAppData)),
      _updateAppAnalytics(std::move(updateAppAnalytics))
{
}

// An explicit Dispose may come first; the second run then finds no view and no pending source.
UpdateAppPopupService::~UpdateAppPopupService() { Dispose(); }

// Instantiates the blueprint and connects the three buttons. It throws when there is no blueprint
// or no view in it, and _popupView then stays null, so the next ShowAsync tries again.
void UpdateAppPopupService::CreateView()
{
    _popupView = nullptr;
    const auto& blueprint = _updateAppData->UpdatePopupBlueprint();
    engine::SceneObject* root = blueprint ? blueprint->Instantiate() : nullptr;
    // The copy is still inactive at this point, so the search has to include inactive objects.
    auto* view = root ? root->GetComponentInChildren<View::BaseUpdateAppPopupView>(true) : nullptr;
    if (!view) {
        // Removes the useless copy before throwing, so a failed attempt leaves nothing in the
        // scene.
        if (root) engine::Object::Destroy(root);
        throw std::runtime_error("[UpdateAppService] the update prompt's blueprint has no prompt view");
    }
    root->SetActive(true);
    _popupView = view;
    // Connected once for each created view; showing the same view again does not add the listeners
    // twice.
    view->OnClosePressed().AddListener(this, &UpdateAppPopupService::OnDecline);
    view->OnLaterPressed().AddListener(this, &UpdateAppPopupService::OnSkip);
    view->OnUpdatePressed().AddListener(this, &UpdateAppPopupService::OnUpdate);
}

engine::Task<> UpdateAppPopupService::ShowAsync(UpdateType updateType, engine::CancellationToken token)
{
    // Kept for OnUpdate, which is a click handler and receives no token of its own.
    _cachedToken = token;
    _currentType = updateType;
    if (!_popupView) CreateView();
    // The type and the terms must be set before ShowPopupAsync, which picks the title by type and
    // applies the terms.
    _popupView->SetType(updateType);
    _popupView->SetLocalizationTerms(_updateAppData->Terms());
    // Set up before the fade, so that a caller can already wait for the hide while the prompt is
    // still appearing.
    _popupIterationComplete.emplace();
    auto alive = _alive;
    co_await _popupView->ShowPopupAsync(token);
    if (!*alive) co_return;
    _updateAppAnalytics->SetUpdateType(_currentType);
    _updateAppAnalytics->UpdatePopupBeginEvent();
    PopupShowed.Raise(updateType);
    // Connected after the fade-in, so the back key does not answer a prompt that is still
    // appearing.
    ConnectBackKey(updateType);
}

// The back key acts like the prompt's negative button: later for a soft prompt, close for a forced
// one. None connects nothing, and a value outside the enum throws.
void UpdateAppPopupService::ConnectBackKey(UpdateType updateType)
{
    switch (updateType) {
    case UpdateType::Soft: BackKey::Subscribe(engine::Delegate<>::Bind(this, &UpdateAppPopupService::OnSkip)); break;
    case UpdateType::Force: BackKey::Subscribe(engine::Delegate<>::Bind(this, &UpdateAppPopupService::OnDecline)); break;
    case UpdateType::None: break;
    default: throw std::out_of_range("updateType");
    }
}

void UpdateAppPopupService::DisconnectBackKey()
{
    BackKey::Unsubscribe(engine::Delegate<>::Bind(this, &UpdateAppPopupService::OnSkip));
}

void UpdateAppPopupService::OnSkip()
{
    _updateAppAnalytics->UpdatePopupSkipSoftEvent();
    ClosePressed.Raise(_currentType);
    // Hiding gets an empty token, so cancelling the show's token does not stop it.
    HideAsync({}).Forget();
}

engine::Task<> UpdateAppPopupService::HideAsync(engine::CancellationToken token)
{
    DisconnectBackKey();
    auto alive = _alive;
    if (_popupView) co_await _popupView->HidePopupAsync(token);
    if (!*alive) co_return;
    // Raised before the source completes, so the closing is announced ahead of the waiting
    // caller's release.
    PopupClosed.Raise(_currentType);
    // Empty when nothing was shown or an earlier hide already finished it; a repeated hide then
    // skips this step.
    if (_popupIterationComplete) {
        _popupIterationComplete->TrySetResult();
        _popupIterationComplete.reset();
    }
}

engine::Task<> UpdateAppPopupService::WaitForPopupHideAsync(engine::CancellationToken token)
{
    // Returns at once when no prompt is pending, that is before the first show or after a finished
    // hide.
    if (!_popupIterationComplete) co_return;
    // Held in a local because HideAsync and Dispose reset the optional while this coroutine is
    // suspended. Cancelling the token ends the wait, not the prompt.
    engine::Task<> hidden = _popupIterationComplete->GetTask();
    co_await engine::Tasks::AttachExternalCancellation(hidden, token);
}

void UpdateAppPopupService::OnDecline()
{
    ClosePressed.Raise(_currentType);
    _updateAppAnalytics->UpdatePopupUserDeclineEvent();
    // The delay is a parameter and not a capture: a coroutine copies its parameters into its
    // frame, while captures would die with the temporary lambda. It uses no member, so the quit
    // does not depend on the service staying alive.
    [](float delay) -> engine::Task<> {
        co_await engine::Tasks::Delay(delay);
        engine::Application::Quit();
    }(QuitDelaySeconds).Forget();
}

void UpdateAppPopupService::OnUpdate()
{
    UpdatePressed.Raise(_currentType);
    // Nothing here hides the prompt, which stays up behind the gate.
    OpenStoreAfterGate(_cachedToken).Forget();
}

engine::Task<> UpdateAppPopupService::OpenStoreAfterGate(engine::CancellationToken token)
{
    auto alive = _alive;
    // This copy keeps the gate alive across both waits even if the service is destroyed meanwhile.
    auto gate = _parentalGateService;
    co_await gate->ShowAsync(token);
    const bool passed = co_await gate->WaitForResultAsync(token);
    if (!passed || !*alive) co_return;
    // An accept is counted once the gate is passed, whereas UpdatePressed is raised on the click
    // itself.
    if (_currentType == UpdateType::Force) _updateAppAnalytics->UpdatePopupAcceptForceEvent();
    else _updateAppAnalytics->UpdatePopupAcceptSoftEvent();
    MyNativeBindings::OpenURL(_updateAppData->GetStoreLink());
}

void UpdateAppPopupService::Dispose()
{
    *_alive = false;
    _alive = std::make_shared<bool>(true);
    DisconnectBackKey();
    BackKey::Unsubscribe(engine::Delegate<>::Bind(this, &UpdateAppPopupService::OnDecline));
    // The listeners point at this service, so they are removed before the view is destroyed.
    if (auto* view = _popupView.Get()) {
        view->OnClosePressed().RemoveAllListeners();
        view->OnLaterPressed().RemoveAllListeners();
        view->OnUpdatePressed().RemoveAllListeners();
        engine::Object::Destroy(view->GetSceneObject());
    }
    _popupView = nullptr;
    if (_popupIterationComplete) {
        // Waiting callers see a cancellation, so they cannot mistake the disposal for an answered
        // prompt.
        _popupIterationComplete->TrySetCanceled();
        _popupIterationComplete.reset();
    }
}

} // namespace PelloMi::UpdateApp::Service
