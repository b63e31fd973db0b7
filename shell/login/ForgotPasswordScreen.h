/*
 * Offers the three-page reset screen, which needs its four services from Inject before a request
 * is made. _step says which page is current, and the handlers that call Forget() start coroutines
 * that run on their own, so a failed request shows up in dialogs, maintenance mode or the log, not
 * at the caller. The widgets are Refs set from outside, and the code checks them before use.
 */
#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/screens/SlideScreen.h"

#include "engine/async/Task.h"
#include "engine/core/Routine.h"
#include "engine/di/IInjectable.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine

namespace Velmora {
class IApiAuthorizationService;
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
} // namespace Velmora

namespace Velmora::Login {

class KeyboardController;
class UIInputViewModel;

// The password reset by e-mailed code on three pages (address, code, new password); it runs
// on its own once shown and hides itself when backed out of or when the password is saved.
class ForgotPasswordScreen : public ScreenMgr::SlideScreen, public engine::di::IInjectable {
public:
    static constexpr const char* MaintenanceTag = "ForgotPasswordScreen";
    static constexpr const char* CodeRequestTag = "ForgotPasswordScreen.GetConfirmationCode";
    static constexpr const char* CodeCheckTag = "ForgotPasswordScreen.CheckConfirmationCode";
    // Shown for blank fields and also for two passwords that differ.
    static constexpr const char* FillInMessage = "Please fill all fields correctly";
    // OnCodeEndEdit wants exactly this many characters, while UpdateCodeButton has its own literal
    // 5, so a new length has to be set in both.
    static constexpr size_t CodeLength = 6;

    // Time left on the countdown. StartCountdown sets it from CodeSeconds() each time, so the
    // countdown does not start from the 30.
    float seconds = 30;
    engine::Ref<ScreenMgr::ScreenManager> _screenManager;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSubmit;
    engine::Ref<engine::Button> _buttonRetryCode;
    engine::Ref<UIInputViewModel> _inputFieldEmail;
    engine::Ref<UIInputViewModel> _inputFieldCode;
    engine::Ref<UIInputViewModel> _inputFieldNewPassword;
    engine::Ref<UIInputViewModel> _inputFieldConfirmPassword;
    // Indexed by _step, from 0 to 2.
    std::array<engine::Ref<engine::SceneObject>, 3> stepPages;
    engine::Ref<engine::Button> _buttonSubmitCheckCode;
    engine::Ref<engine::Text> _timer;
    // Hidden once a full code is entered and shown again when the server refuses it.
    engine::Ref<engine::Text> _tipsRetry;
    engine::Ref<engine::Button> _buttonSubmitSavePassowrd;
    engine::Ref<KeyboardController> _keyboardController;

    void Inject(engine::di::Container& container) override;
    int Step() const { return _step; }
    bool IsCountdownRunning() const { return _countdown.IsRunning(); }
    // The countdown's full length for the build.
    static float CodeSeconds();

    const char* TypeName() const override { return "ForgotPasswordScreen"; }
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("seconds", seconds)("_screenManager", _screenManager)("_buttonBack", _buttonBack)("_buttonSubmit", _buttonSubmit)(
            "_buttonRetryCode", _buttonRetryCode)("_inputFieldEmail", _inputFieldEmail)("_inputFieldCode", _inputFieldCode)(
            "_inputFieldNewPassword", _inputFieldNewPassword)("_inputFieldConfirmPassword", _inputFieldConfirmPassword)(
            "_buttonSubmitCheckCode", _buttonSubmitCheckCode)("_timer", _timer)("_tipsRetry", _tipsRetry)(
            "_buttonSubmitSavePassowrd", _buttonSubmitSavePassowrd)("_keyboardController", _keyboardController);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnBack();
    void OnSubmit();
    // Asks again for the address still in the field and keeps the code page up.
    void OnRetry() { RequestCode(true).Forget(); }
    void OnCheckCode() { CheckCode().Forget(); }
    void OnSavePassword() { SavePassword().Forget(); }
    engine::Task<> RequestCode(bool retry);
    engine::Task<> CheckCode();
    engine::Task<> SavePassword();
    // Empty when the request threw; otherwise the answer, which may itself be a failure.
    engine::Task<std::optional<ApiResult<std::string>>> Blocked(const char* tag, engine::Task<ApiResult<std::string>> request);
    engine::Task<> ReportFailure(ApiResult<std::string> answer);
    engine::Task<> FillInAlert();
    engine::Task<> ErrorAlert(std::string message);
    void UpdateSubmitButton();
    void UpdateCodeButton();
    void UpdateSaveButton();
    // reason is an InputField::EndEditReason cast to int.
    void OnCodeEndEdit(const std::string& text, int reason);
    void StartCountdown();
    void StopCountdown();
    engine::Routine Countdown();
    void ShowStep();
    void PreviousStep();
    void ShowPage(int index, bool shown);
    void HandPageToKeyboard(int index);
    // The address is emptied only when email is true; the code and both passwords always are.
    void ClearFields(bool email);
    std::string Email() const;
    std::string Code() const;

    std::shared_ptr<IApiAuthorizationService> _apiAuthorizationService;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    // Stays within 0 to 2: moves forward are capped and PreviousStep stops at 0.
    int _step = 0;
    engine::RoutineHandle _countdown;
    // Keeps Start from adding the listeners twice.
    bool _wired = false;
};

} // namespace Velmora::Login
