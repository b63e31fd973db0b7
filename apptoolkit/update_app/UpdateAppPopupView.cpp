/*
 * Implements the visible side of the prompt: which buttons appear, what the labels say and how the
 * canvas group fades. SetType and SetLocalizationTerms have to run before ShowPopupAsync, which
 * applies the stored terms using the stored force flag. The view does not act on its own buttons;
 * it hands out their click events for the service to connect.
 */
#include "apptoolkit/update_app/UpdateAppPopupView.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localize.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace PelloMi::UpdateApp::View {

engine::UIEvent<>& UpdateAppPopupView::OnUpdatePressed() { return _updateNowButton ? _updateNowButton->OnClick() : _missingButton; }
engine::UIEvent<>& UpdateAppPopupView::OnLaterPressed() { return _updateLaterButton ? _updateLaterButton->OnClick() : _missingButton; }
engine::UIEvent<>& UpdateAppPopupView::OnClosePressed() { return _closeButton ? _closeButton->OnClick() : _missingButton; }

// Close and later exclude each other. Whatever is not Force, None included, gets the soft layout.
void UpdateAppPopupView::SetType(Data::UpdateType updateType)
{
    _isForce = updateType == Data::UpdateType::Force;
    if (_closeButton) _closeButton->GetSceneObject()->SetActive(_isForce);
    if (_updateLaterButtonContainer) _updateLaterButtonContainer->SetActive(!_isForce);
}

void UpdateAppPopupView::ApplyTerms()
{
    const auto& terms = _popupLocalizationTerms;
    // Turns off the label's automatic localising, sets the term together with the shared font term
    // and localises at once. A label the blueprint lacks is skipped.
    auto apply = [&](const engine::Ref<engine::Localize>& localize, const std::string& term) {
        if (!localize) return;
        localize->SetLocalizeOnAwake(false);
        localize->SetAlwaysForceLocalize(false);
        localize->SetTerm(term, terms.FontTerm);
        localize->OnLocalize();
    };
    apply(_mainTitleLocalize, _isForce ? terms.MainTitleForceText : terms.MainTitleSoftText);
    apply(_secondTitleLocalize, terms.SecondTitleText);
    apply(_buttonUpdateLocalize, terms.ButtonNowText);
    apply(_buttonLaterLocalize, terms.ButtonLaterText);
    apply(_buttonCloseLocalize, terms.ButtonCloseText);
}

engine::Task<> UpdateAppPopupView::ShowPopupAsync(engine::CancellationToken token)
{
    ApplyTerms();
    // Without a canvas group both fades return at once, and the caller carries on as if they had
    // finished.
    if (!_mainCanvas) co_return;
    // Made transparent before it is activated, so the prompt does not flash up at full strength.
    _mainCanvas->SetAlpha(0);
    _mainCanvas->GetSceneObject()->SetActive(true);
    co_await engine::AwaitCompletion(engine::DOFade(_mainCanvas, 1.0f, _tweenDuration), token);
}

engine::Task<> UpdateAppPopupView::HidePopupAsync(engine::CancellationToken token)
{
    if (!_mainCanvas) co_return;
    // The view may be destroyed during the fade, so after the wait only this local reference is
    // used, and it is tested again before the object is switched off.
    engine::Ref<engine::CanvasGroup> canvas = _mainCanvas;
    co_await engine::AwaitCompletion(engine::DOFade(canvas, 0.0f, _tweenDuration), token);
    if (canvas) canvas->GetSceneObject()->SetActive(false);
}

} // namespace PelloMi::UpdateApp::View
