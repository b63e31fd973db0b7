/*
 * Runs the seasonal offer from the first check to the stored answer. Awake drops an old choice
 * when the current offer key is new, then Init either hides the panel or wires the buttons and
 * opens it. ShowPopup and HidePopup both end in TogglePopup, whose tween completion flips
 * IsPopupShowed and the back-key subscription. While the popup is up, each completed animation
 * cycle restarts the tune. Awake has to run before Init, because Init trusts the stored choice.
 */
#include "apptoolkit/thematic/ThematicPopUp.h"

#include "apptoolkit/thematic/ThematicMode.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localize.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi {

using BackKey = Pellomi::kern_utils::BackButton::EscapeButtonClickHandler;

// The event is a function-local static, so it is built on first use and shared by all popups;
// listeners must remove themselves.
engine::Event<>& ThematicPopUp::OnPopUpActivatedAction()
{
    static engine::Event<> event;
    return event;
}

engine::Event<>& ThematicPopUp::OnPopUpClosedAction()
{
    static engine::Event<> event;
    return event;
}

engine::Event<>& ThematicPopUp::OnAcceptButtonClicked()
{
    static engine::Event<> event;
    return event;
}

// The offer key is appended to the prefix, so a key of "spring" is looked up as
// "thematic-pop-up-shown-spring".
bool ThematicPopUp::IsPopUpHasBeenShownAtLeastOnce(const std::string& key)
{
    return engine::Preferences::HasKey(ShownKeyPrefix + key);
}

bool ThematicPopUp::HasChoice() { return ThematicMode::HasChoice(); }
bool ThematicPopUp::IsThematicModeEnabled() { return ThematicMode::IsThematicModeEnabled(); }
void ThematicPopUp::SaveChoice(bool enabled) { ThematicMode::SaveChoice(enabled); }

void ThematicPopUp::Awake()
{
    IsPopupShowed = false;
    // A new season's offer asks again, whatever was chosen for an earlier one.
    if (!IsPopUpHasBeenShownAtLeastOnce()) ThematicMode::DeleteChoice();
}

// The back-key handler is removed only if it was added, which _onBackKey records. Leaving it
// subscribed would keep a delegate bound to a destroyed popup.
void ThematicPopUp::OnDestroy()
{
    ListenToCycles(false);
    if (_onBackKey) BackKey::Unsubscribe(engine::Delegate<>::Bind(this, &ThematicPopUp::OnBackKey));
    _onBackKey = false;
}

void ThematicPopUp::Init()
{
    // An answered offer needs no listeners, so the panel is switched off and setup ends here.
    if (HasChoice()) {
        if (auto* rect = _rect.Get()) rect->GetSceneObject()->SetActive(false);
        return;
    }
    // The listeners hold a weak handle and test it at each click instead of capturing a raw
    // pointer.
    engine::Ref<ThematicPopUp> self(this);
    auto hide = [self] {
        if (auto* popup = self.Get()) popup->HidePopup(nullptr);
    };
    if (auto* b = _blackoutButton.Get()) b->OnClick().AddListener(hide);
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener(hide);
    if (auto* b = _acceptButton.Get())
        b->OnClick().AddListener([self] {
            // The choice is stored at the tap, while OnAcceptButtonClicked is raised only after
            // the panel has slid out.
            SaveChoice(true);
            if (auto* popup = self.Get()) popup->HidePopup([] { OnAcceptButtonClicked().Raise(); });
        });
    if (auto* b = _declineButton.Get())
        b->OnClick().AddListener([self] {
            SaveChoice(false);
            if (auto* popup = self.Get()) popup->HidePopup(nullptr);
        });
    // This test follows the wiring, so a popup that does not open itself still has working buttons
    // if ShowPopup is called later.
    if (s_shown) return;
    if (!IsPopUpHasBeenShownAtLeastOnce()) {
        // The mark is saved before the popup opens; without it the next Awake would treat the
        // offer as new and delete the answer.
        engine::Preferences::SetInt(ShownKeyPrefix + _popUpKey, 1);
        engine::Preferences::Save();
    }
    ShowPopup();
}

// Repeated calls with the same value do nothing, so the handler is never added twice. Without an
// animation state the flag stays unchanged.
void ThematicPopUp::ListenToCycles(bool listen)
{
    auto* graphic = _animation.Get();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (!state || listen == _listeningToCycles) return;
    if (listen) state->OnComplete().Add(this, &ThematicPopUp::OnAnimationCycle);
    else state->OnComplete().Remove(this, &ThematicPopUp::OnAnimationCycle);
    _listeningToCycles = listen;
}

void ThematicPopUp::StopTune()
{
    // The sentinel makes a second stop harmless, and the id is cleared even when the sound has
    // already ended and GetAudio finds nothing.
    if (_popUpSound == NoSound) return;
    if (auto audio = engine::SoundManager::GetAudio(_popUpSound)) audio->Stop();
    _popUpSound = NoSound;
}

void ThematicPopUp::RestartTune()
{
    StopTune();
    if (_popUpMusic) _popUpSound = engine::SoundManager::PlaySound(_popUpMusic);
}

// The tune is tied to the looping animation: it starts over with every completed cycle, which
// keeps the two in step.
void ThematicPopUp::OnAnimationCycle(engine::TrackEntry*) { RestartTune(); }

void ThematicPopUp::ShowPopup()
{
    if (IsPopupShowed || IsAnimating()) return;
    if (auto* graphic = _animation.Get())
        if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, _animationName, true);
    ListenToCycles(true);
    RestartTune();
    // With no localisation asset the default terms are used; the const reference keeps the
    // temporary alive until the function ends.
    const auto& terms = _localizationTerms ? _localizationTerms->PopupLocalizationTerms : ThematicPopUpLocalizationTerms{};
    auto localize = [](engine::Localize* text, const std::string& term, const std::string& font) {
        if (!text) return;
        text->SetTerm(term, font);
        text->SetLocalizeOnAwake(false);
        text->SetAlwaysForceLocalize(false);
        text->OnLocalize(true);
    };
    localize(_headerTitleLocalize.Get(), terms.HeaderTitleText, terms.HeaderFontTerm);
    localize(_bottomTextLocalize.Get(), terms.BottomTitleText, terms.BottomFontTerm);
    s_shown = true;
    // Listeners hear of the opening before the slide starts, when IsPopupShowed is still false.
    OnPopUpActivatedAction().Raise();
    TogglePopup(true, nullptr);
}

// Works only on a fully opened popup. A call during a slide returns early and drops
// actionWhenComplete.
void ThematicPopUp::HidePopup(std::function<void()> actionWhenComplete)
{
    if (!IsPopupShowed || IsAnimating()) return;
    ListenToCycles(false);
    StopTune();
    if (_clickSound) engine::SoundManager::PlayUISound(_clickSound);
    OnPopUpClosedAction().Raise();
    TogglePopup(false, std::move(actionWhenComplete));
}

void ThematicPopUp::TogglePopup(bool enabled, std::function<void()> actionOnComplete)
{
    // Raycasts switch at the start of the slide, so a closing popup takes no more taps.
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(enabled);
    _tweenSequence = engine::Sequence::Create();
    if (auto* rect = _rect.Get())
        _tweenSequence.Append(engine::DOAnchorPosY(rect, enabled ? 0.0f : _hiddenPosition, _animDuration)
                                  .SetEase(enabled ? engine::Ease::OutBack : engine::Ease::InBack));
    else _tweenSequence.AppendInterval(_animDuration);
    if (auto* blackout = _blackout.Get()) _tweenSequence.Join(engine::DOFade(blackout, enabled ? _blackOutFade : 0.0f, _animDuration));
    engine::Ref<ThematicPopUp> self(this);
    // The sequence is cleared and IsPopupShowed set before the action runs, so the action already
    // sees the final state and may open or close the popup again.
    _tweenSequence.OnComplete([self, enabled, actionOnComplete = std::move(actionOnComplete)] {
        auto* popup = self.Get();
        if (!popup) return;
        popup->_tweenSequence = {};
        popup->IsPopupShowed = enabled;
        const auto backKey = engine::Delegate<>::Bind(popup, &ThematicPopUp::OnBackKey);
        if (enabled && !popup->_onBackKey) BackKey::Subscribe(backKey);
        if (!enabled && popup->_onBackKey) BackKey::Unsubscribe(backKey);
        popup->_onBackKey = enabled;
        if (actionOnComplete) actionOnComplete();
    });
}

} // namespace PelloMi
