/*
 * Declares the prompt's view, whose parts are public references that the blueprint assigns
 * directly and that Fields lists by name. The service works through the overridden methods: it
 * sets type and terms, connects the three click events, then shows and hides. The setters keep
 * their values in members, and showing reads those to choose the title and fill the labels.
 */
#pragma once
#include "apptoolkit/update_app/BaseUpdateAppPopupView.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace PelloMi::UpdateApp::View {

// The prompt: a soft one offers update and later, a forced one update and close; it fades in
// and out on its canvas group.
class UpdateAppPopupView : public BaseUpdateAppPopupView {
public:
    // Fades the prompt, and its scene object is also the one switched on and off. It therefore
    // sits on a child, so the view's own object stays active while the prompt is hidden.
    engine::Ref<engine::CanvasGroup> _mainCanvas;
    engine::Ref<engine::Text> _titleText;
    // Switched as a whole for soft and forced prompts; the close button has no container and is
    // switched directly.
    engine::Ref<engine::SceneObject> _updateLaterButtonContainer;
    engine::Ref<engine::Button> _updateNowButton;
    engine::Ref<engine::Button> _updateLaterButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Localize> _mainTitleLocalize;
    engine::Ref<engine::Localize> _secondTitleLocalize;
    engine::Ref<engine::Localize> _buttonUpdateLocalize;
    engine::Ref<engine::Localize> _buttonLaterLocalize;
    engine::Ref<engine::Localize> _buttonCloseLocalize;
    // Not listed in Fields; the service sets it again before each show.
    Data::PopupLocalizationTerms _popupLocalizationTerms;
    // Seconds for each fade, so showing and hiding take 0.2 + 0.2 = 0.4 in total.
    float _tweenDuration = 0.2f;
    bool _isForce = false;

    engine::UIEvent<>& OnUpdatePressed() override;
    engine::UIEvent<>& OnLaterPressed() override;
    engine::UIEvent<>& OnClosePressed() override;
    void SetType(Data::UpdateType updateType) override;
    // Stores a copy only; the labels change at the next ShowPopupAsync.
    void SetLocalizationTerms(const Data::PopupLocalizationTerms& terms) override { _popupLocalizationTerms = terms; }
    engine::Task<> ShowPopupAsync(engine::CancellationToken token) override;
    engine::Task<> HidePopupAsync(engine::CancellationToken token) override;

    const char* TypeName() const override { return "UpdateAppPopupView"; }
    // Passes name and member pairs to the visitor in one chain, so each call on v must return
    // something callable in the same way. A member left out here stays unknown to the visitor, and
    // a renamed one needs its text changed too.
    template <class V>
    void Fields(V& v)
    {
        v("_mainCanvas", _mainCanvas)("_titleText", _titleText)("_updateLaterButtonContainer", _updateLaterButtonContainer)(
            "_updateNowButton", _updateNowButton)("_updateLaterButton", _updateLaterButton)("_closeButton", _closeButton)(
            "_mainTitleLocalize", _mainTitleLocalize)("_secondTitleLocalize", _secondTitleLocalize)(
            "_buttonUpdateLocalize", _buttonUpdateLocalize)("_buttonLaterLocalize", _buttonLaterLocalize)(
            "_buttonCloseLocalize", _buttonCloseLocalize)("_tweenDuration", _tweenDuration)("_isForce", _isForce);
    }

private:
    void ApplyTerms();
    // Stands in for a button the blueprint lacks, so that connecting never fails.
    engine::UIEvent<> _missingButton;
};

} // namespace PelloMi::UpdateApp::View
