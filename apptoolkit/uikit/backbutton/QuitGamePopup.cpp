/*
 * Slides the confirmation in and out with one tween sequence and ties it to the back key. Show and
 * hide requests pass through Toggle, but IsPopupShowed and the back-key subscription change only
 * when the sequence completes. Requests made during an animation are dropped, not queued.
 */
#include "apptoolkit/uikit/backbutton/QuitGamePopup.h"

#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pellomi::kern_utils::QuitGameScreen {

using BackButton::EscapeButtonClickHandler;

void QuitGamePopup::DefaultAccept() { engine::Application::Quit(); }

void QuitGamePopup::Awake()
{
    if (!s_instance) s_instance = this;
    if (blackout) _graphicRaycaster = blackout->GetComponent<engine::GraphicRaycaster>();
    _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    // Starts at the hidden height without an animation; x keeps its laid-out value.
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, _hidePosition});
}

void QuitGamePopup::OnDestroy()
{
    if (s_instance.Get() == this) s_instance = nullptr;
    // A pop-up destroyed while shown is still subscribed to a static event that outlives it. The
    // delegate is bound anew here, so removal relies on equal object and method comparing equal.
    EscapeButtonClickHandler::Unsubscribe(engine::Delegate<>::Bind(this, &QuitGamePopup::HidePopup));
}

void QuitGamePopup::ShowPopup()
{
    if (!IsPopupShowed && !IsAnimating()) Toggle(true);
}

void QuitGamePopup::HidePopup()
{
    if (IsPopupShowed && !IsAnimating()) Toggle(false);
}

void QuitGamePopup::OnAcceptClick()
{
    if (OnAcceptClickHandler) OnAcceptClickHandler();
}

void QuitGamePopup::Toggle(bool state)
{
    if (_tweenSequence.IsActive()) _tweenSequence.Kill(true);
    _tweenSequence = engine::Sequence::Create();
    // Without a rect transform an interval fills the same time, so the sequence still completes
    // and the state still changes.
    if (_rectTransform)
        _tweenSequence.Join(engine::DOAnchorPosY(_rectTransform.Get(), state ? 0.0f : _hidePosition, _duration)
                                .SetEase(state ? engine::Ease::OutBack : engine::Ease::InBack));
    else
        _tweenSequence.AppendInterval(_duration);
    if (blackout) _tweenSequence.Join(engine::DOFade(blackout.Get(), state ? _blackOutFade : 0.0f, _duration));
    // The dimmed background catches taps while the pop-up is shown.
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(state);
    engine::Ref<QuitGamePopup> self(this);
    _tweenSequence.OnComplete([self, state] {
        if (!self) return;
        // Emptied so that IsAnimating turns false and the opposite request is accepted.
        self->_tweenSequence = engine::Sequence();
        self->IsPopupShowed = state;
        auto hide = engine::Delegate<>::Bind(self.Get(), &QuitGamePopup::HidePopup);
        // Subscribing only now means a back press during the slide-in doesn't close the pop-up.
        if (state) EscapeButtonClickHandler::Subscribe(hide);
        else EscapeButtonClickHandler::Unsubscribe(hide);
    });
}

} // namespace Pellomi::kern_utils::QuitGameScreen
