/*
 * Runs a pop-up arithmetic gate: a panel slides in, digits from the keypad or keyboard go to the
 * math controller, and its verdict either closes the panel or shakes it and sets a new task. The
 * handlers share isPopupShown, touchEnabled and _closing, which decide whether a press counts.
 * Animated closes finish in ClosePopup's completion step, which resets that state and then calls
 * back with success or failure. Callbacks that run later hold a Ref to the gate and check it,
 * since the object may be gone by then. Awake registers the instance that GetInstance hands out.
 */
#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/parental_gate/ParetalGateTitle.h"
#include "apptoolkit/screen/kern/ScreenUtils.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"

#include "engine/audio/AudioResources.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace ParentalGateMathUtils {

using BackKey = Pellomi::kern_utils::BackButton::EscapeButtonClickHandler;

namespace {
// 0.025 * 1080 = 27 units: how far right of its resting place the hidden clear button sits.
constexpr float kClearButtonShift = 0.025f * 1080.0f;
constexpr float kClearHiddenScale = 0.8f;
constexpr float kShowClearSeconds = 0.2f;
constexpr float kHideClearSeconds = 0.1f;
constexpr float kShakeStep = 10.0f;
constexpr float kShakeSeconds = 0.2f;
// Counted from the right answer to the start of the close. With CloseSeconds added, the success
// callback runs about 0.5 + 0.5 = 1 second after the last digit.
constexpr float kRightAnswerWait = 0.5f;
} // namespace

ParentalGateMath* ParentalGate::GetInstance(bool participateInABTest)
{
    _isParticipatingInABTest = participateInABTest;
    auto* gate = ParentalGateMath::instance.Get();
    // The gate is shared, so the difficulty a previous caller chose must not leak into this one. A
    // caller that wants the difficult form sets it after this call and before Show, which passes
    // the flag to the task generator.
    if (gate) gate->SetDifficultyLevel(false);
    return gate;
}

void ParentalGateMath::Awake()
{
    // A second gate destroys itself and leaves before _owner is set, so its OnDestroy does not
    // touch the first gate's registration or back key subscription.
    if (auto* existing = instance.Get(); existing && existing != this) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    _owner = true;
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    instance = this;
    SetTouch(false);
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
    // The resting place has to be read before EnableClearButton below moves the button to its
    // hidden pose; read afterwards, it would be 27 units too far right and the button would return
    // to the wrong spot.
    if (auto* clear = clearAnswerButton.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(clear->GetTransform()))
            clearAnswerBtnOriginPosition = rect->AnchoredPosition();
    EnableClearButton(false, false);

    // Connects a button and records how to disconnect it. The record holds a Ref because the
    // button may be destroyed before the gate; a null button is skipped, so an incomplete panel
    // still wakes.
    auto wire = [this](engine::Button* button, std::function<void()> handler) {
        if (!button) return;
        engine::Ref<engine::Button> ref(button);
        button->OnClick().AddListener(handler);
        _unwire.push_back([ref] {
            // This clears the button's whole listener list, including listeners added by other
            // code.
            if (auto* b = ref.Get()) b->OnClick().RemoveAllListeners();
        });
    };
    engine::Ref<ParentalGateMath> self(this);
    for (auto& button : numberButtons) {
        auto* b = button.Get();
        if (!b) continue;
        const std::string name = b->GetSceneObject()->Name();
        int digit = -1;
        try {
            // stoi reads a leading number, so "7" gives 7 and so would "7 (1)". A name that does
            // not start with a number throws, and that button stays unwired while the others go on
            // working.
            digit = std::stoi(name);
        } catch (...) {
            engine::Log::Error("ParentalGateMath: the keypad button \"" + name + "\" is not named by its digit");
            continue;
        }
        wire(b, [self, digit] {
            if (auto* gate = self.Get()) gate->OnNumberPressed(digit);
        });
    }
    wire(closeButton.Get(), [self] {
        if (auto* gate = self.Get()) gate->OnCloseButton();
    });
    wire(layerCloseButton.Get(), [self] {
        if (auto* gate = self.Get()) gate->OnBackgroundButton();
    });
    wire(clearAnswerButton.Get(), [self] {
        if (auto* gate = self.Get()) gate->OnClearButton();
    });
    SetUpCanvasScale(CurrentOrientation());
    // OnDestroy builds the same binding again to unsubscribe, so object and method must match in
    // both places.
    BackKey::Subscribe(engine::Delegate<>::Bind(this, &ParentalGateMath::OnBackKey));
}

void ParentalGateMath::OnDestroy()
{
    if (!_owner) return;
    for (auto& unwire : _unwire) unwire();
    _unwire.clear();
    BackKey::Unsubscribe(engine::Delegate<>::Bind(this, &ParentalGateMath::OnBackKey));
    if (instance.Get() == this) instance = nullptr;
}

ParentalGateMath::Orientation ParentalGateMath::CurrentOrientation()
{
    // A square screen counts as vertical.
    return engine::Screen::Height() >= engine::Screen::Width() ? Orientation::Vertical : Orientation::Horizontal;
}

float ParentalGateMath::ReferenceSize()
{
    return KernUtils::ScreenUtils::IsTablet() ? TabletReferenceSize : PhoneReferenceSize;
}

void ParentalGateMath::SetUpCanvasScale(Orientation orientation)
{
    auto* scaler = canvasScaler.Get();
    if (!scaler) return;
    const float size = ReferenceSize();
    // Only the matched axis gets a size: the width with match 0 in portrait, the height with match
    // 1 in landscape. The shorter side of the screen is thus the one measured against 940 units on
    // a phone or 1170 on a tablet.
    if (orientation == Orientation::Vertical) {
        scaler->SetReferenceResolution({size, 0});
        scaler->SetMatchWidthOrHeight(0);
    } else {
        scaler->SetReferenceResolution({0, size});
        scaler->SetMatchWidthOrHeight(1);
    }
}

engine::Vector2 ParentalGateMath::HiddenPoint()
{
    // The lower bound of 1 prevents a division by zero when the screen reports no height. A 1920 x
    // 1080 screen gives {1920, -1080}; a 1080 x 1920 one gives {607.5, -1080}.
    const float height = float(std::max(1, engine::Screen::Height()));
    return {ReferenceHeight * float(engine::Screen::Width()) / height, -ReferenceHeight};
}

void ParentalGateMath::SetTouch(bool enabled)
{
    // The flag is kept apart from the canvas group because keyboard input and the background
    // button do not pass through the panel; their handlers test it themselves.
    touchEnabled = enabled;
    if (auto* rect = popupTransform.Get())
        if (auto* group = rect->GetComponent<engine::CanvasGroup>()) {
            group->SetInteractable(enabled);
            group->SetBlocksRaycasts(enabled);
        }
    // The background button sits outside the panel: it listens only while touch is on.
}

void ParentalGateMath::UpdateGateLocalization()
{
    if (auto* title = _parentalGateTitle.Get()) title->LocalizeTitle();
}

void ParentalGateMath::RemoveCallbacks()
{
    _calbackOnSuccess = nullptr;
    _calbackOnFailure = nullptr;
}

void ParentalGateMath::Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation)
{
    // A gate still waiting for an answer is given up: its caller hears a failure, so that an
    // awaited gate never hangs.
    Action replacedFailure = isPopupShown ? std::move(_calbackOnFailure) : Action{};
    // Routines of the earlier gate (the right answer's close, the new task's entry) must not
    // act on this one.
    StopAllRoutines();
    // The close tween that would lower this flag is killed further down by ClosePopup, so its
    // completion step never runs. Left set, the flag would make the new gate ignore the keyboard,
    // the close button, the background and the back key.
    _closing = false;

    UpdateGateLocalization();
    isPopupShown = true;
    auto* math = mathController.Get();
    if (math) {
        math->RestoreTaskLine();
        engine::Ref<ParentalGateMath> self(this);
        math->GenerateMathTask(
            [self](bool right) {
                if (auto* gate = self.Get()) gate->OnMathCompleted(right);
            },
            _isDifficultProblem);
    }
    EnableClearButton(false, false);

    // Snaps the panel to its hidden pose and kills its running tweens, so the opening starts from
    // the same place even if a gate was already open. It must come before the opening tweens,
    // which it would otherwise kill, and with no action given it calls nobody back.
    ClosePopup(nullptr, false);
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (auto* layer = layerCloseButton.Get()) layer->SetEnabled(true);
    _calbackOnSuccess = std::move(callbackOnSuccess);
    _calbackOnFailure = std::move(callbackOnFail);

    SetUpCanvasScale(CurrentOrientation());
    if (auto* group = canvasGroup.Get()) {
        engine::DOKill(group);
        engine::DOFade(group, 1.0f, CanvasFadeSeconds);
    }
    if (auto* rect = popupTransform.Get()) {
        if (withAnimation) {
            engine::DOKill(rect);
            engine::DOAnchorPos(rect, engine::Vector2{0, 0}, OpenSeconds).SetEase(engine::Ease::OutBack);
            engine::Ref<ParentalGateMath> self(this);
            // Touch comes on only when the rotation completes, after OpenSeconds, so keypad
            // presses during the slide-in are dropped.
            engine::DOLocalRotate(rect, engine::Vector3{0, 0, 0}, OpenSeconds)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([self] {
                    auto* gate = self.Get();
                    if (!gate) return;
                    gate->PlayTask();
                    gate->SetTouch(true);
                });
        } else {
            rect->SetAnchoredPosition({0, 0});
            rect->SetLocalEulerAngles({0, 0, 0});
            SetTouch(true);
        }
    }
    // Called last, once the new gate is fully set up. If the earlier caller answers its failure
    // with another Show, that call replaces a complete gate and not a half-prepared one.
    if (replacedFailure) {
        engine::Log::Warning("ParentalGateMath: a new Show replaced a gate still waiting for its answer");
        replacedFailure();
    }
}

// Without animation the panel is hidden at once, and isPopupShown and the stored callbacks stay as
// they are; Show uses this to reset the pose. With animation the panel slides out, and the
// completion step ends the gate and reports the outcome. In that mode an empty action means the
// gate was closed unanswered, and the stored failure callback is used.
void ParentalGateMath::ClosePopup(Action actionOnClose, bool withAnimation)
{
    SetTouch(false);
    auto* rect = popupTransform.Get();
    const engine::Vector2 hidden = HiddenPoint();
    if (!withAnimation) {
        if (actionOnClose) actionOnClose();
        if (auto* group = canvasGroup.Get()) {
            engine::DOKill(group);
            group->SetAlpha(0);
        }
        if (rect) {
            engine::DOKill(rect);
            rect->SetAnchoredPosition(hidden);
            rect->SetLocalEulerAngles({0, 0, 90});
        }
        return;
    }
    if (!rect) return;
    _closing = true;
    // Stops an opening or a shake still in progress, so that its later steps cannot turn touch
    // back on during the close.
    engine::DOKill(rect);
    engine::DOAnchorPos(rect, hidden, CloseSeconds).SetEase(engine::Ease::InBack);
    engine::Ref<ParentalGateMath> self(this);
    engine::DOLocalRotate(rect, engine::Vector3{0, 0, 90}, CloseSeconds)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self, actionOnClose = std::move(actionOnClose)] {
            auto* gate = self.Get();
            if (!gate) return;
            // Copied to a local before the call because a Show made from inside the callback
            // overwrites the stored ones.
            Action callback = actionOnClose ? actionOnClose : gate->_calbackOnFailure;
            // The gate is back to hidden before the caller hears of it, so that a caller may
            // open it again from its callback.
            gate->_closing = false;
            gate->isPopupShown = false;
            if (auto* group = gate->canvasGroup.Get()) {
                group->SetBlocksRaycasts(false);
                engine::DOKill(group);
                engine::DOFade(group, 0.0f, CanvasFadeSeconds);
            }
            if (auto* layer = gate->layerCloseButton.Get()) layer->SetEnabled(false);
            if (callback) callback();
        });
}

void ParentalGateMath::OnNumberPressed(int digit)
{
    if (!touchEnabled) return;
    if (commonAudioClips) PlayClip(commonAudioClips->parentalGateNumberClickClip);
    auto* math = mathController.Get();
    if (!math) return;
    math->Input(digit);
    // The check may have ended this task already (touch off): the button follows the input.
    EnableClearButton(math->HasInput(), true);
}

void ParentalGateMath::Update()
{
    // An adult at a keyboard types the sum: the digit keys (the row's and the keypad's) press
    // the keypad's buttons, and Backspace the clear button while it shows.
    if (!_owner || !isPopupShown || !touchEnabled || _closing) return;
    // While a text field takes the keys, typed digits belong to it and must not reach the gate.
    if (engine::InputField::TakesKeys()) return;
    // touchEnabled is tested again for each digit because OnNumberPressed can complete the task
    // and turn touch off. Further digits pressed in the same frame are then dropped.
    for (int digit = 0; digit < 10 && touchEnabled; ++digit) {
        // Relies on the ten key codes of each block being consecutive: digit 7 is Alpha0 + 7 in
        // the row and Keypad0 + 7 on the keypad.
        if (engine::Input::GetKeyDown(engine::KeyCode(int(engine::KeyCode::Alpha0) + digit)) ||
            engine::Input::GetKeyDown(engine::KeyCode(int(engine::KeyCode::Keypad0) + digit)))
            OnNumberPressed(digit);
    }
    if (!touchEnabled) return;
    auto* math = mathController.Get();
    if (math && math->HasInput() &&
        (engine::Input::GetKeyDown(engine::KeyCode::Backspace) || engine::Input::GetKeyDown(engine::KeyCode::Delete)))
        OnClearButton();
}

// Called by the math controller with its verdict. Touch goes off first, so no digit reaches a
// finished task. A right answer starts the answer animation and the delayed close side by side; a
// wrong one keeps the gate open with its callbacks untouched, and the player gets a new task.
void ParentalGateMath::OnMathCompleted(bool right)
{
    SetTouch(false);
    auto* math = mathController.Get();
    if (right) {
        if (commonAudioClips) PlayClip(commonAudioClips->parentalGateRightClip);
        if (math) StartRoutine(math->CorrectAnswerAnimation(nullptr));
        StartRoutine(CloseAfterRightAnswer());
        return;
    }
    if (commonAudioClips) PlayClip(commonAudioClips->parentalGateWrongClip);
    auto* rect = popupTransform.Get();
    if (!rect) return;
    engine::Ref<ParentalGateMath> self(this);
    auto sequence = engine::Sequence::Create();
    // Ties the shake to the panel, so that DOKill on the panel also stops the shake together with
    // its callbacks.
    sequence.SetTarget(rect);
    // The three moves are relative and cancel out: from x = 0 the panel goes to -10, then 10, then
    // back to 0 in 0.6 seconds. The wrong task is cleared at the left end, after 0.2 seconds, and
    // the new one is generated when the panel is at rest.
    sequence.Append(engine::DOAnchorPosX(rect, -kShakeStep, kShakeSeconds).SetRelative().SetEase(engine::Ease::OutSine));
    sequence.AppendCallback([self] {
        if (auto* gate = self.Get())
            if (auto* m = gate->mathController.Get()) m->ClearTask();
    });
    sequence.Append(engine::DOAnchorPosX(rect, 2 * kShakeStep, kShakeSeconds).SetRelative().SetEase(engine::Ease::InOutSine));
    sequence.Append(engine::DOAnchorPosX(rect, -kShakeStep, kShakeSeconds).SetRelative().SetEase(engine::Ease::InOutSine));
    sequence.AppendCallback([self] {
        auto* gate = self.Get();
        if (!gate) return;
        auto* m = gate->mathController.Get();
        if (!m) return;
        m->GenerateMathTask(
            [self](bool r) {
                if (auto* g = self.Get()) g->OnMathCompleted(r);
            },
            gate->_isDifficultProblem);
        // Touch returns from ShowTaskAgain's callback, not right after the shake, so digits are
        // not accepted while the new task is still coming in.
        gate->StartRoutine(m->ShowTaskAgain([self] {
            auto* g = self.Get();
            if (!g) return;
            if (!g->_isDifficultProblem) g->PlayTask();
            g->SetTouch(true);
        }));
    });
}

engine::Routine ParentalGateMath::CloseAfterRightAnswer()
{
    co_await engine::WaitForSeconds{kRightAnswerWait};
    // Passing the success callback is what marks this close as passed; the other closing paths
    // pass none and end in the failure callback.
    ClosePopup(_calbackOnSuccess, true);
}

void ParentalGateMath::OnCloseButton()
{
    if (commonAudioClips) PlayClip(commonAudioClips->clickClip);
    if (_closing) return;
    ClosePopup(nullptr, true);
}

void ParentalGateMath::OnBackgroundButton()
{
    // This button lies outside the panel's canvas group, so nothing but this test stops it during
    // the slide-in or the shake.
    if (!touchEnabled || _closing) return;
    ClosePopup(nullptr, true);
}

// Unlike the background button it does not look at touchEnabled, so the back key also closes a
// panel that is still sliding in or shaking.
void ParentalGateMath::OnBackKey()
{
    // A close already under way keeps its outcome.
    if (!isPopupShown || _closing) return;
    ClosePopup(nullptr, true);
}

void ParentalGateMath::OnClearButton()
{
    if (commonAudioClips) PlayClip(commonAudioClips->getClip);
    if (auto* math = mathController.Get()) math->ClearAnswer();
    EnableClearButton(false, true);
}

// Moves the clear button between its resting pose and a hidden one: 27 units to the right, scale
// 0.8, transparent. Showing starts again from the hidden pose even if the button is already
// visible.
void ParentalGateMath::EnableClearButton(bool enable, bool withAnimation)
{
    auto* button = clearAnswerButton.Get();
    if (!button) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(button->GetTransform());
    auto* group = button->GetComponent<engine::CanvasGroup>();
    // Running tweens are stopped first; otherwise a hide begun just before a show would go on
    // pulling the button the other way.
    if (rect) engine::DOKill(rect);
    if (group) engine::DOKill(group);
    const engine::Vector2 hidden = clearAnswerBtnOriginPosition + engine::Vector2{kClearButtonShift, 0};
    auto setTouchTarget = [&](bool on) {
        if (group) group->SetBlocksRaycasts(on);
        button->SetInteractable(on);
    };
    if (enable) {
        setTouchTarget(true);
        if (rect) {
            rect->SetAnchoredPosition(hidden);
            rect->SetLocalScale(engine::Vector3{kClearHiddenScale, kClearHiddenScale, 1});
        }
        if (group) {
            group->SetAlpha(0);
            engine::DOFade(group, 1.0f, kShowClearSeconds);
        }
        if (rect) {
            engine::DOAnchorPos(rect, clearAnswerBtnOriginPosition, kShowClearSeconds).SetEase(engine::Ease::OutSine);
            engine::DOScale(rect, 1.0f, kShowClearSeconds);
        }
        return;
    }
    // Presses are refused from the start of the fade, so a button that is still partly visible
    // cannot be hit.
    setTouchTarget(false);
    if (!withAnimation) {
        if (group) group->SetAlpha(0);
        if (rect) {
            rect->SetAnchoredPosition(hidden);
            rect->SetLocalScale(engine::Vector3{kClearHiddenScale, kClearHiddenScale, 1});
        }
        return;
    }
    if (group) engine::DOFade(group, 0.0f, kHideClearSeconds);
    if (rect) {
        engine::DOAnchorPos(rect, hidden, kHideClearSeconds).SetEase(engine::Ease::OutSine);
        engine::DOScale(rect, kClearHiddenScale, kShowClearSeconds);
    }
}

void ParentalGateMath::PlayTask()
{
    if (_isDifficultProblem) return;
    // The code "en" does not tell British English apart, so on an iPhone the system's preferred
    // language decides. A path then reads, for example, "localization/en-GB/title-3".
    std::string code = engine::Localization::Instance().CurrentLanguageCode();
    if (code == "en" && engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer &&
        PelloMi::MyNativeBindings::GetPrefferedLanguage() == "en-GB")
        code = "en-GB";
    const int n = engine::Random::Range(1, 6);
    // A language without voices plays nothing.
    if (auto clip = engine::AudioResources::Load("localization/" + code + "/title-" + std::to_string(n)))
        engine::SoundManager::PlaySound(clip);
}

void ParentalGateMath::PlayClip(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlayUISound(clip);
}

} // namespace ParentalGateMathUtils
