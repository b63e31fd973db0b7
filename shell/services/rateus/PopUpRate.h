#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class CanvasGroup;
class SceneObject;
} // namespace engine

namespace Velmora::UI::MainMenu {

// The main menu's older rate popup: a panel that slides up with a close button and a rate
// button that opens the app's store page. The menu shows it only behind the parental gate.
class PopUpRate : public engine::Behaviour {
public:
    static constexpr const char* BlueprintName = "PopUpRateCanvas";
    static constexpr const char* ObjectName = "[ParentalGateCanvas]";
    static constexpr const char* StoreUrlPrefix = "market://details?id=";
    static constexpr float MoveSeconds = 0.5f;

    using Callback = std::function<void()>;

    // The live popup, made from the blueprint (or the built-in layout) on first use.
    static PopUpRate* Instance();

    // Slides the popup in. `onSuccess` is kept and never run; `onFailure` runs once the popup
    // has been closed by one of its buttons.
    void ShowParentalGate(Callback onSuccess, Callback onFailure);
    void HideParentalGate();
    void OnCloseButtonPressed();
    void OnClickRateUsPopup();

    bool IsClosingPopup() const { return isClosingPopup; }

    // Editor fields.
    engine::Ref<engine::SceneObject> exit;
    engine::Ref<engine::SceneObject> shelf;
    engine::AudioClipPtr clickSound;
    std::string bundleId;

    const char* TypeName() const override { return "PopUpRate"; }
    template <class V>
    void Fields(V& v)
    {
        v("exit", exit)("shelf", shelf)("clickSound", clickSound)("bundleId", bundleId);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* EnsureCanvasGroup();
    void SetExitAcceptsTouches(bool accepts);
    void PlayClick();

    static inline engine::Ref<PopUpRate> _instance;

    engine::Ref<engine::AudioSource> audioSource;
    bool isfailedParentalGate = false;
    bool isClosingPopup = false;
    Callback _onSuccessCallback;
    Callback _onFailureCallback;
};

} // namespace Velmora::UI::MainMenu
