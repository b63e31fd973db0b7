/*
 * Leads a password reset through its states, with the outcome of each request choosing the next
 * one. SendCode stores the address and starts the countdown, SetVerificationCode stores the
 * accepted code, and SetNewPassword sends both with the new password. Each change of state passes
 * through SetState, which tells the listeners. Failed requests and invalid input give an event and
 * a false result, while a call in the wrong state faults its task.
 */
#include "shell/login/ResetPasswordService.h"

#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/utils/Validator.h"

#include "httx/Utils/Errors.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velmora {

const char* ToString(ResetPasswordState state)
{
    switch (state) {
    case ResetPasswordState::Email: return "Email";
    case ResetPasswordState::VerificationCode: return "VerificationCode";
    case ResetPasswordState::NewPassword: return "NewPassword";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

} // namespace Velmora

namespace Velmora::Authorization {

namespace {
// An operation called in the wrong state fails through its task and changes nothing (the
// coroutines throw inside their bodies, which faults their tasks the same way).
engine::Task<bool> Refused(const char* message)
{
    return engine::Task<bool>::FromException(std::make_exception_ptr(Httx::InvalidOperationException(message)));
}
} // namespace

ResetPasswordService::ResetPasswordService(std::shared_ptr<IApiAuthorizationService> apiAuthorizationService,
                                           float codeVerificationTime)
    : _apiAuthorizationService(std::move(apiAuthorizationService)), _codeVerificationTime(codeVerificationTime)
{
}

void ResetPasswordService::SetState(ResetPasswordState state)
{
    engine::Log::Info(std::string("[ResetPasswordService] SET state ") + ToString(state));
    // Stored before the event, so a listener that reads CurrentState sees the new value. The event
    // is raised even when the state stays the same, as when a first code is requested in Email.
    _currentState = state;
    _stateUpdated.Raise(state);
}

void ResetPasswordService::BeginAgain()
{
    _email.clear();
    _verificationCode.clear();
    SetState(ResetPasswordState::Email);
}

void ResetPasswordService::CancelAll() { BeginAgain(); }

void ResetPasswordService::RaiseError(const std::optional<std::string>& error, bool hasEnvelope)
{
    // A request that failed without any answer has no server text to show.
    _errorOccured.Raise(hasEnvelope ? error.value_or("") : std::string(s_noEnvelopeError));
}

engine::Task<bool> ResetPasswordService::RequestVerificationCode(std::string email)
{
    if (_currentState != ResetPasswordState::Email)
        return Refused("Current state is not Email");
    return SendCode(std::move(email));
}

engine::Task<bool> ResetPasswordService::RetryVerificationCode()
{
    // The stored address is the only condition, not the state, so a retry works both while a code
    // is awaited and after a wrong one.
    if (_email.empty()) return Refused("Nothing to retry");
    // SendCode takes its own copy; a reference to _email would be emptied by BeginAgain before the
    // request is made.
    return SendCode(_email);
}

engine::Task<bool> ResetPasswordService::SendCode(std::string email)
{
    // A rejected address leaves the state, the stored address and the code as they were.
    if (email.empty() || !Validator::IsValidEmailAddress(email)) {
        _emailValidationError.Raise(s_emailError);
        co_return false;
    }
    // Clears the old attempt before the request, so a failed send leaves the state at Email with
    // no address stored.
    BeginAgain();
    auto request = _apiAuthorizationService->GetConfirmationCode(email);
    auto answer = co_await request;
    if (answer.success) {
        // Timer and address are set before the state changes, so listeners and the next Tick find
        // them ready.
        _codeTimer = _codeVerificationTime;
        _email = email;
        SetState(ResetPasswordState::VerificationCode);
        co_return true;
    }
    RaiseError(answer.response ? answer.response->error : std::nullopt, answer.response.has_value());
    co_return false;
}

engine::Task<bool> ResetPasswordService::SetVerificationCode(std::string verificationCode)
{
    if (_currentState != ResetPasswordState::VerificationCode)
        throw Httx::InvalidOperationException("Current state is not VerificationCode");
    auto request = _apiAuthorizationService->CheckConfirmationCode(_email, verificationCode);
    auto answer = co_await request;
    if (answer.success) {
        // Kept because the final request has to present the code again.
        _verificationCode = verificationCode;
        SetState(ResetPasswordState::NewPassword);
        co_return true;
    }
    RaiseError(answer.response ? answer.response->error : std::nullopt, answer.response.has_value());
    // The address stays known, so a retry can send a new code.
    SetState(ResetPasswordState::Email);
    co_return false;
}

engine::Task<bool> ResetPasswordService::SetNewPassword(std::string newPassword)
{
    if (_currentState != ResetPasswordState::NewPassword)
        throw Httx::InvalidOperationException("Current state is not NewPassword");
    // Length is counted in UTF-16 units: five plain letters are refused and six pass, as do three
    // emoji of two units each. A refusal keeps the state at NewPassword, so the user can try
    // again.
    if (newPassword.empty() || StringExtensions::Utf16Length(newPassword) < 6) {
        _passwordValidationError.Raise(s_passwordError);
        co_return false;
    }
    auto request = _apiAuthorizationService->SetPasswordWithConfirmationCode(_email, newPassword, _verificationCode);
    auto answer = co_await request;
    if (!answer.success) RaiseError(answer.response ? answer.response->error : std::nullopt, answer.response.has_value());
    // Only a saved password is news for the screens; a refusal is reported as an error.
    if (answer.success) _passwordUpdated.Raise();
    // Both outcomes return to the first step, after their own event has been raised.
    SetState(ResetPasswordState::Email);
    co_return answer.success;
}

void ResetPasswordService::Tick()
{
    if (_currentState != ResetPasswordState::VerificationCode) return;
    // The value is not clamped: with 0.1 left and a frame of 0.25, listeners receive -0.15.
    _codeTimer -= engine::Time::DeltaTime();
    _codeTimerUpdated.Raise(_codeTimer);
}

} // namespace Velmora::Authorization
