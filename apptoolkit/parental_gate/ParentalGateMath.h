#pragma once
#include "apptoolkit/sound/CommonAudioClips.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class CanvasScaler;
class RectTransform;
} // namespace engine

namespace ParentalGateMathUtils {

class MathController;
class ParetalGateTitle;

// The gate between a child and everything meant for adults.
class ParentalGate : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Recorded for an old experiment; nothing reads it.
    static inline bool _isParticipatingInABTest = false;

    // Shows the gate over the current scene and calls `callbackOnSuccess` once the adult has
    // answered; `callbackOnFail` (may be empty) when it is closed any other way.
    virtual void Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) = 0;

    // The gate, back on the easy task form; null before the intro made it.
    static class ParentalGateMath* GetInstance(bool participateInABTest);
};

// The two-number addition gate, one long-lived object reached through `instance`.
class ParentalGateMath : public ParentalGate {
public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };

    static constexpr float OpenSeconds = 0.7f;
    static constexpr float CloseSeconds = 0.5f;
    static constexpr float CanvasFadeSeconds = 0.1f;
    static constexpr float ReferenceHeight = 1080.0f;
    static constexpr float TabletReferenceSize = 1170.0f;
    static constexpr float PhoneReferenceSize = 940.0f;

    static inline engine::Ref<ParentalGateMath> instance;

    // Editor data.
    engine::Ref<ParetalGateTitle> _parentalGateTitle;
    engine::Ref<engine::RectTransform> popupTransform; // carries its own canvas group: touch
    engine::Ref<MathController> mathController;
    std::vector<engine::Ref<engine::Button>> numberButtons; // objects named "0" to "9"
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> layerCloseButton;
    engine::Ref<engine::Button> clearAnswerButton;
    std::shared_ptr<KernUtils::SoundManager::Audio::CommonAudioClips> commonAudioClips;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) override;

    void SetDifficultyLevel(bool isDifficultProblem) { _isDifficultProblem = isDifficultProblem; }
    bool IsDifficultProblem() const { return _isDifficultProblem; }
    void SetVerticalOrientation() { SetUpCanvasScale(Orientation::Vertical); }
    void SetHorizonatalOrientation() { SetUpCanvasScale(Orientation::Horizontal); }
    void UpdateGateLocalization();
    void RemoveCallbacks();

    bool IsPopupShown() const { return isPopupShown; }
    bool TouchEnabled() const { return touchEnabled; }
    // Where the panel waits while the gate is hidden: right of and below the screen.
    static engine::Vector2 HiddenPoint();
    static float ReferenceSize(); // the canvas's reference size for this screen

    const char* TypeName() const override { return "ParentalGateMath"; }
    template <class V>
    void Fields(V& v)
    {
        v("_parentalGateTitle", _parentalGateTitle)("popupTransform", popupTransform)("mathController", mathController)(
            "numberButtons", numberButtons)("closeButton", closeButton)("layerCloseButton", layerCloseButton)(
            "clearAnswerButton", clearAnswerButton)("commonAudioClips", commonAudioClips)("canvasGroup", canvasGroup)(
            "canvasScaler", canvasScaler)("_isDifficultProblem", _isDifficultProblem);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpCanvasScale(Orientation orientation);
    static Orientation CurrentOrientation();
    void SetTouch(bool enabled);
    void ClosePopup(Action actionOnClose, bool withAnimation);
    void OnNumberPressed(int digit);
    void OnMathCompleted(bool right);
    void OnCloseButton();
    void OnBackgroundButton();
    void OnClearButton();
    void OnBackKey();
    void EnableClearButton(bool enable, bool withAnimation);
    void PlayTask();
    void PlayClip(const engine::AudioClipPtr& clip);
    engine::Routine CloseAfterRightAnswer();

    engine::Vector2 clearAnswerBtnOriginPosition;
    bool isPopupShown = false;
    bool _isDifficultProblem = false;
    bool _closing = false; // a close animation runs
    Action _calbackOnSuccess;
    Action _calbackOnFailure;
    bool touchEnabled = false;
    bool _owner = false; // this object is the gate (a later copy destroys itself)
    std::vector<std::function<void()>> _unwire;
};

} // namespace ParentalGateMathUtils
