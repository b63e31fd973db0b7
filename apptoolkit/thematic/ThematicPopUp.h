/*
 * Declares the offer popup, its localisation terms and the state that steers it. Two values decide
 * what a call may do: IsPopupShowed changes only when a slide has finished, and IsAnimating is
 * true while one runs. Showing needs both false; hiding needs the first true and the second false.
 * The shown mark is kept per offer key in the preferences, while s_shown lasts for the run and is
 * shared by all instances.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class GraphicRaycaster;
class Image;
class Localize;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
} // namespace engine

namespace PelloMi {

// The four localised terms of the offer's texts.
struct ThematicPopUpLocalizationTerms {
    std::string HeaderTitleText = "thematic-pop-up-header-title";
    std::string BottomTitleText = "thematic-pop-up-bottom-title";
    std::string HeaderFontTerm = "thematic-pop-up-header-font";
    std::string BottomFontTerm = "thematic-pop-up-bottom-font";
    // The calls are chained, so the visitor's call operator must return something that can be
    // called again.
    template <class V>
    void Fields(V& v)
    {
        v("HeaderTitleText", HeaderTitleText)("BottomTitleText", BottomTitleText)("HeaderFontTerm", HeaderFontTerm)(
            "BottomFontTerm", BottomFontTerm);
    }
};

// Wraps the terms in an object of their own so that a popup can hold them through a shared
// pointer.
struct ThematicPopUpLocalization {
    ThematicPopUpLocalizationTerms PopupLocalizationTerms;
    template <class V> void Fields(V& v) { v("PopupLocalizationTerms", PopupLocalizationTerms); }
};

// The offer of the seasonal look: it slides in once a run until the parent accepts or
// declines; a new offer key asks again.
class ThematicPopUp : public engine::Behaviour {
public:
    // Part of the stored preference key. Changing it makes every earlier offer look new, and Awake
    // would then delete the saved choice.
    static constexpr const char* ShownKeyPrefix = "thematic-pop-up-shown-";
    // Marks that no tune is held; StopTune compares against it before it asks the sound manager
    // for anything.
    static constexpr int NoSound = -2222;

    engine::Ref<engine::Image> _blackout;
    engine::Ref<engine::Button> _blackoutButton;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::SkeletonGraphic> _animation;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _declineButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Localize> _headerTitleLocalize;
    engine::Ref<engine::Localize> _bottomTextLocalize;
    // Starts with the default terms; ShowPopup also copes with a null pointer.
    std::shared_ptr<ThematicPopUpLocalization> _localizationTerms = std::make_shared<ThematicPopUpLocalization>();
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::AudioClipPtr _popUpMusic;
    engine::AudioClipPtr _clickSound;
    std::string _popUpKey;
    std::string _animationName = "action";
    // Anchored y of the panel when closed. Opening moves it to 0, so by default it travels 1200
    // units in 0.5 seconds.
    float _hiddenPosition = -1200.0f;
    float _animDuration = 0.5f;
    // Alpha of the backdrop when open; it fades back to 0 on closing.
    float _blackOutFade = 0.85f;

    bool IsPopupShowed = false;

    // Set by ShowPopup and read by Init, so a second popup created in the same run does not open
    // by itself.
    static inline bool s_shown = false;
    static engine::Event<>& OnPopUpActivatedAction();
    static engine::Event<>& OnPopUpClosedAction();
    static engine::Event<>& OnAcceptButtonClicked();

    void Init();
    void ShowPopup();
    // The action runs after the slide-out, not at the call; null is allowed.
    void HidePopup(std::function<void()> actionWhenComplete);
    bool IsPopUpHasBeenShownAtLeastOnce() const { return IsPopUpHasBeenShownAtLeastOnce(_popUpKey); }
    static bool IsPopUpHasBeenShownAtLeastOnce(const std::string& key);
    static bool HasChoice();
    static bool IsThematicModeEnabled();
    static void SaveChoice(bool enabled);
    bool IsAnimating() const { return _tweenSequence.IsActive(); }

    const char* TypeName() const override { return "ThematicPopUp"; }
    template <class V>
    void Fields(V& v)
    {
        v("_blackout", _blackout)("_blackoutButton", _blackoutButton)("_rect", _rect)("_animation", _animation)(
            "_acceptButton", _acceptButton)("_declineButton", _declineButton)("_closeButton", _closeButton)(
            "_headerTitleLocalize", _headerTitleLocalize)("_bottomTextLocalize", _bottomTextLocalize)(
            "_localizationTerms", _localizationTerms)("_graphicRaycaster", _graphicRaycaster)("_popUpMusic", _popUpMusic)(
            "_clickSound", _clickSound)("_popUpKey", _popUpKey)("_hiddenPosition", _hiddenPosition)(
            "_animDuration", _animDuration)("_blackOutFade", _blackOutFade);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TogglePopup(bool enabled, std::function<void()> actionOnComplete);
    void OnAnimationCycle(engine::TrackEntry* entry);
    void RestartTune();
    void StopTune();
    void ListenToCycles(bool listen);
    // The back key closes without saving a choice, just like the close button and the backdrop.
    void OnBackKey() { HidePopup(nullptr); }

    // Active only during a slide; the completion callback resets it to an empty sequence.
    engine::Sequence _tweenSequence;
    int _popUpSound = NoSound;
    // Mirrors whether OnAnimationCycle is registered, so that adding and removing stay paired.
    bool _listeningToCycles = false;
    bool _onBackKey = false;
};

} // namespace PelloMi
