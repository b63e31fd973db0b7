/*
 * Walks through a password reset: page 0 asks for a code by e-mail, page 1 checks it, page 2 saves
 * the new password. Start wires the buttons and fields once, and OnEnable puts the screen back to
 * page 0. Each request method checks the connection and its input, runs the call through Blocked,
 * and on success moves _step on or hides the screen. The later calls read the address and code
 * from their fields again, so the text must stay there until the save. The request coroutines hold
 * a Ref to the screen and stop if it is gone after the answer.
 */
#include "shell/login/ForgotPasswordScreen.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/login/KeyboardController.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/utils/Validator.h"

#include "apptoolkit/platform/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Velmora::Login {

using Native::NativeDialogUtils;

namespace {
bool IsBlankText(const std::string& text) { return engine::Unicode::TrimWhiteSpace(text).empty(); }
engine::InputField* FieldOf(const engine::Ref<UIInputViewModel>& view) { return view ? view->Field() : nullptr; }
// The static string gives callers a valid reference when the view is missing.
const std::string& TextOf(const engine::Ref<UIInputViewModel>& view)
{
    static const std::string none;
    return view ? view->Text() : none;
}
void SetShown(engine::Ref<engine::SceneObject> object, bool shown)
{
    if (auto* o = object.Get()) o->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown)
{
    if (auto* c = component.Get()) c->GetSceneObject()->SetActive(shown);
}
} // namespace

// Whole numbers only: Countdown ends on an exact 0.
float ForgotPasswordScreen::CodeSeconds() { return PelloMi::Utils::Environment::Context::IsEditor ? 5.0f : 60.0f; }

void ForgotPasswordScreen::Inject(engine::di::Container& container)
{
    _apiAuthorizationService = container.Resolve<IApiAuthorizationService>();
    _internetManager = container.Resolve<IInternetManager>();
    _screenBlocker = container.Resolve<IScreenBlocker>();
    _maintenanceMode = container.Resolve<IMaintenanceMode>();
}

void ForgotPasswordScreen::Start()
{
    // A second run would add each listener again, and one tap would then send two requests.
    if (_wired) return;
    _wired = true;
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener(this, &ForgotPasswordScreen::OnBack);
    if (auto* b = _buttonSubmit.Get()) b->OnClick().AddListener(this, &ForgotPasswordScreen::OnSubmit);
    if (auto* b = _buttonRetryCode.Get()) b->OnClick().AddListener(this, &ForgotPasswordScreen::OnRetry);
    if (auto* b = _buttonSubmitCheckCode.Get()) b->OnClick().AddListener(this, &ForgotPasswordScreen::OnCheckCode);
    if (auto* b = _buttonSubmitSavePassowrd.Get()) b->OnClick().AddListener(this, &ForgotPasswordScreen::OnSavePassword);
    // The address is the parent's: it is not logged.
    if (auto* f = FieldOf(_inputFieldEmail))
        f->OnValueChanged().AddListener([this](const std::string&) { UpdateSubmitButton(); });
    if (auto* f = FieldOf(_inputFieldCode)) {
        f->OnValueChanged().AddListener([this](const std::string&) {
            engine::Log::Info("[ForgotPasswordScreen] code updated: ");
            UpdateCodeButton();
        });
        f->OnEndEdit().AddListener([this](const std::string& text, engine::InputField::EndEditReason reason) {
            OnCodeEndEdit(text, int(reason));
        });
    }
    for (auto* f : {FieldOf(_inputFieldNewPassword), FieldOf(_inputFieldConfirmPassword)})
        if (f) f->OnValueChanged().AddListener([this](const std::string&) { UpdateSaveButton(); });
    UpdateSubmitButton();
    UpdateCodeButton();
    UpdateSaveButton();
    ShowStep();
}

// Every showing starts afresh: all four fields are emptied, and pages 1 and 2 are hidden here
// because ShowStep hides only the page just before the current one.
void ForgotPasswordScreen::OnEnable()
{
    _step = 0;
    ClearFields(true);
    HandPageToKeyboard(0);
    ShowPage(0, true);
    ShowPage(1, false);
    ShowPage(2, false);
}

std::string ForgotPasswordScreen::Email() const { return TextOf(_inputFieldEmail); }
std::string ForgotPasswordScreen::Code() const { return TextOf(_inputFieldCode); }

void ForgotPasswordScreen::ClearFields(bool email)
{
    if (email)
        if (auto* f = FieldOf(_inputFieldEmail)) f->SetText("");
    for (auto* f : {FieldOf(_inputFieldCode), FieldOf(_inputFieldNewPassword), FieldOf(_inputFieldConfirmPassword)})
        if (f) f->SetText("");
}

void ForgotPasswordScreen::UpdateSubmitButton()
{
    if (auto* b = _buttonSubmit.Get()) b->SetInteractable(!IsBlankText(Email()));
}

// Five characters leave the button disabled; six or more enable it unless they are all white
// space.
void ForgotPasswordScreen::UpdateCodeButton()
{
    const auto& code = Code();
    if (auto* b = _buttonSubmitCheckCode.Get()) b->SetInteractable(!IsBlankText(code) && engine::Utf8::Length(code) > 5);
}

// Compares only the lengths: "abc" and "abd" enable the button, and SavePassword then turns them
// down with the alert.
void ForgotPasswordScreen::UpdateSaveButton()
{
    const auto& a = TextOf(_inputFieldNewPassword);
    const auto& b = TextOf(_inputFieldConfirmPassword);
    if (auto* button = _buttonSubmitSavePassowrd.Get())
        button->SetInteractable(!IsBlankText(a) && !IsBlankText(b) &&
                                StringExtensions::Utf16Length(a) == StringExtensions::Utf16Length(b));
}

void ForgotPasswordScreen::OnSubmit()
{
    if (_step == 0) RequestCode(false).Forget();
    else if (_step == 1) CheckCode().Forget();
    else SavePassword().Forget();
}

// Uses no member after the wait, so it needs no check that the screen still exists.
engine::Task<> ForgotPasswordScreen::FillInAlert()
{
    engine::Log::Error(FillInMessage);
    auto alert = NativeDialogUtils::ShowDialogAsync("Error", FillInMessage, NativeDialogUtils::s_OK);
    co_await alert;
    engine::Log::Info("OK Button pressed");
}

engine::Task<> ForgotPasswordScreen::ErrorAlert(std::string message)
{
    auto alert = NativeDialogUtils::ShowDialogAsync("Error", message, NativeDialogUtils::s_OK);
    co_await alert;
    engine::Log::Info("OK Button pressed");
}

// An empty optional means the request threw: the error is in the log, and the callers stop without
// a dialog. The tag is a bare pointer used again after the wait, so it must outlive the call, as
// the class constants do.
engine::Task<std::optional<ApiResult<std::string>>> ForgotPasswordScreen::Blocked(const char* tag,
                                                                                  engine::Task<ApiResult<std::string>> request)
{
    // A local copy, so the show request can be withdrawn even if the screen is destroyed during
    // the wait.
    auto blocker = _screenBlocker;
    blocker->AddShowRequest(tag);
    std::optional<ApiResult<std::string>> answer;
    // Released on every road, a failing request included.
    try {
        answer = co_await request;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[ForgotPasswordScreen] ") + e.what());
    }
    blocker->RemoveShowRequest(tag);
    co_return answer;
}

// No response at all gives the general error dialog, the maintenance status asks for maintenance
// mode, and the rest show the server's own error text, or an empty one if it sent none. The answer
// is taken by value so that it lives as long as the coroutine.
engine::Task<> ForgotPasswordScreen::ReportFailure(ApiResult<std::string> answer)
{
    if (!answer.response) NativeDialogUtils::ShowUnexpectedErrorDialog(nullptr, true);
    else if (answer.response->status == ErrorCodes::ServiceDownForMaintenance) _maintenanceMode->AddEnableRequest(MaintenanceTag);
    else co_await ErrorAlert(answer.response->error.value_or(""));
}

// With retry false a success moves from page 0 to page 1; with retry true the page stays and only
// the countdown starts again.
engine::Task<> ForgotPasswordScreen::RequestCode(bool retry)
{
    engine::Ref<ForgotPasswordScreen> self(this);
    if (!_internetManager->IsInternetWorking()) {
        NativeDialogUtils::ShowNoInternetDialog(nullptr);
        co_return;
    }
    const std::string email = Email();
    if (IsBlankText(email)) {
        co_await FillInAlert();
        co_return;
    }
    auto blocked = Blocked(CodeRequestTag, _apiAuthorizationService->GetConfirmationCode(email));
    auto result = co_await blocked;
    if (!result) co_return;
    const auto& answer = *result;
    if (!self) co_return;
    // An address the server does not know goes on like a known one.
    if (answer.success || (answer.response && answer.response->status == ErrorCodes::EmailNotFound)) {
        if (!retry) {
            _step = std::min(_step + 1, 2);
            ShowStep();
        }
        StartCountdown();
        co_return;
    }
    auto report = ReportFailure(answer);
    co_await report;
}

// Handles its failures itself instead of through ReportFailure, since a refused code also needs
// the field emptied and the countdown restarted after the alert.
engine::Task<> ForgotPasswordScreen::CheckCode()
{
    engine::Ref<ForgotPasswordScreen> self(this);
    if (!_internetManager->IsInternetWorking()) {
        NativeDialogUtils::ShowNoInternetDialog(nullptr);
        co_return;
    }
    const std::string code = Code();
    if (IsBlankText(code)) {
        co_await FillInAlert();
        co_return;
    }
    auto blocked = Blocked(CodeCheckTag, _apiAuthorizationService->CheckConfirmationCode(Email(), code));
    auto result = co_await blocked;
    if (!result) co_return;
    const auto& answer = *result;
    if (!self) co_return;
    if (answer.success) {
        _step = std::min(_step + 1, 2);
        ShowStep();
        co_return;
    }
    if (!answer.response) {
        NativeDialogUtils::ShowUnexpectedErrorDialog(nullptr, true);
        co_return;
    }
    if (answer.response->status == ErrorCodes::ServiceDownForMaintenance) {
        _maintenanceMode->AddEnableRequest(MaintenanceTag);
        co_return;
    }
    auto alert = NativeDialogUtils::ShowDialogAsync("Error", answer.response->error.value_or(""), NativeDialogUtils::s_OK);
    co_await alert;
    // The alert is a second wait, so the screen is checked again.
    if (!self) co_return;
    if (auto* f = FieldOf(_inputFieldCode)) f->SetText("");
    SetShown(_timer, true);
    // OnCodeEndEdit may have hidden the tip, and StartCountdown brings back the timer but not
    // this.
    SetShown(_tipsRetry, true);
    SetShown(_buttonRetryCode, false);
    StartCountdown();
    engine::Log::Info("OK Button pressed");
}

engine::Task<> ForgotPasswordScreen::SavePassword()
{
    engine::Ref<ForgotPasswordScreen> self(this);
    if (!_internetManager->IsInternetWorking()) {
        NativeDialogUtils::ShowNoInternetDialog(nullptr);
        co_return;
    }
    const std::string password = TextOf(_inputFieldNewPassword);
    const std::string confirmation = TextOf(_inputFieldConfirmPassword);
    if (IsBlankText(password) || IsBlankText(confirmation) || password != confirmation) {
        co_await FillInAlert();
        co_return;
    }
    // The save is blocked under the code request's tag, as it always was.
    auto blocked = Blocked(CodeRequestTag, _apiAuthorizationService->SetPasswordWithConfirmationCode(Email(), password, Code()));
    auto result = co_await blocked;
    if (!result) co_return;
    const auto& answer = *result;
    if (!self) co_return;
    if (answer.success) {
        if (auto* manager = _screenManager.Get()) manager->Hide();
        co_return;
    }
    auto report = ReportFailure(answer);
    co_await report;
}

// With a complete code the timer, retry button and tip go away: "123456" does this, "12345"
// changes nothing. The reason comes as an int, which keeps the InputField type out of the header.
void ForgotPasswordScreen::OnCodeEndEdit(const std::string& text, int reason)
{
    using Reason = engine::InputField::EndEditReason;
    const auto why = Reason(reason);
    // Leaving the field by cancel or from code is not an entry, so the countdown goes on.
    if (why == Reason::Cancel || why == Reason::ProgrammaticDeselect) return;
    if (engine::Utf8::Length(text) != CodeLength) return;
    SetShown(_timer, false);
    SetShown(_buttonRetryCode, false);
    SetShown(_tipsRetry, false);
    StopCountdown();
}

void ForgotPasswordScreen::StartCountdown()
{
    SetShown(_buttonRetryCode, false);
    SetShown(_timer, true);
    seconds = CodeSeconds();
    if (auto* t = _timer.Get()) t->SetText(std::to_string(int(seconds)));
    // The old routine must go first: two would both take 1 off the shared seconds, and the time
    // would run out twice as fast.
    StopCountdown();
    _countdown = StartRoutine(Countdown());
}

// Leaves seconds, the timer's text and what is shown as they are.
void ForgotPasswordScreen::StopCountdown()
{
    if (_countdown) StopRoutine(_countdown);
    _countdown = {};
}

// Takes 1 off before showing, so from 5 the passes show 4, 3, 2, 1 and 0, with a second's wait
// after each but the last; at 0 the retry button takes the timer's place.
engine::Routine ForgotPasswordScreen::Countdown()
{
    for (;;) {
        if (seconds < 0) co_return;
        seconds -= 1;
        if (auto* t = _timer.Get()) t->SetText(std::to_string(int(std::lround(seconds))));
        // Reached only from a whole number: 2.5 would go 1.5, 0.5, -0.5 and end at the check above
        // without showing the retry button.
        if (seconds == 0) {
            SetShown(_timer, false);
            SetShown(_buttonRetryCode, true);
            co_return;
        }
        co_await engine::WaitForSeconds{1.0f};
    }
}

// Indexes outside the array are ignored; ShowStep relies on this when it hides page -1 at step 0.
void ForgotPasswordScreen::ShowPage(int index, bool shown)
{
    if (index >= 0 && index < int(stepPages.size())) SetShown(stepPages[size_t(index)], shown);
}

void ForgotPasswordScreen::HandPageToKeyboard(int index)
{
    auto* keyboard = _keyboardController.Get();
    if (!keyboard || index < 0 || index >= int(stepPages.size()) || !stepPages[size_t(index)]) return;
    // A transform that is not a RectTransform gives null here, which UpdateContent ignores.
    keyboard->UpdateContent(dynamic_cast<engine::RectTransform*>(stepPages[size_t(index)]->GetTransform()));
}

// Works for one step forward; PreviousStep does the way back.
void ForgotPasswordScreen::ShowStep()
{
    ShowPage(_step - 1, false);
    ShowPage(_step, true);
    HandPageToKeyboard(_step);
}

void ForgotPasswordScreen::PreviousStep()
{
    if (_step < 1) return;
    ShowPage(_step, false);
    ShowPage(_step - 1, true);
    HandPageToKeyboard(_step - 1);
    // Lowered last, since the calls above work from the old value.
    --_step;
}

// From page 2 or 1 this goes one page back; from page 0 it resets the pages and hides the screen.
void ForgotPasswordScreen::OnBack()
{
    StopCountdown();
    // The address stays while the parent goes back through the code and password pages, so a
    // code checked again is checked for it.
    ClearFields(_step == 0);
    if (_step >= 1) {
        PreviousStep();
        return;
    }
    HandPageToKeyboard(0);
    ShowPage(0, true);
    ShowPage(1, false);
    ShowPage(2, false);
    if (auto* manager = _screenManager.Get()) manager->Hide();
}

} // namespace Velmora::Login
