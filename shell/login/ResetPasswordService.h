/*
 * Holds the progress of one reset at a time: the state, the address, the accepted code and the
 * time left, shared by the request coroutines and the tick. The calls follow the states, from
 * requesting a code through checking it to setting the password. Callers get each result from the
 * returned task, and screens can follow the same progress through the events.
 */
#pragma once
#include "shell/login/IResetPasswordService.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

#include <memory>

namespace Velmora {
class IApiAuthorizationService;
}

namespace Velmora::Authorization {

// The three-step password reset: send a code to the address, check it, set the new password.
// While a code is awaited the countdown runs in the container's per-frame tick.
class ResetPasswordService final : public IResetPasswordService, public engine::di::ITickable {
public:
    using Interfaces = engine::di::Contracts<IResetPasswordService, engine::di::ITickable>;
    using Dependencies = engine::di::Deps<IApiAuthorizationService>;

    static constexpr const char* s_emailError = "Please enter a valid e-mail address";
    // The number in this text repeats the limit checked in SetNewPassword; change both together.
    static constexpr const char* s_passwordError = "Password must be at least 6 characters long";
    // Stands in for the server's text when a request ends without an answer.
    static constexpr const char* s_noEnvelopeError = "Unexpected error occurred";

    // The time is not listed in Dependencies, so it has to be supplied separately. Each code sent
    // starts again from it.
    ResetPasswordService(std::shared_ptr<IApiAuthorizationService> apiAuthorizationService, float codeVerificationTime);

    // Raised only once the new password is accepted, before the state returns to Email.
    engine::EventAccessor<> PasswordUpdated() override { return engine::EventAccessor(_passwordUpdated); }
    engine::EventAccessor<ResetPasswordState> StateUpdated() override { return engine::EventAccessor(_stateUpdated); }
    engine::EventAccessor<const std::string&> ErrorOccured() override { return engine::EventAccessor(_errorOccured); }
    // Raised on each tick while the state is VerificationCode.
    engine::EventAccessor<float> CodeTimerUpdated() override { return engine::EventAccessor(_codeTimerUpdated); }
    engine::EventAccessor<const std::string&> EmailValidationError() override
    {
        return engine::EventAccessor(_emailValidationError);
    }
    engine::EventAccessor<const std::string&> PasswordValidationError() override
    {
        return engine::EventAccessor(_passwordValidationError);
    }

    ResetPasswordState CurrentState() const override { return _currentState; }
    engine::Task<bool> RequestVerificationCode(std::string email) override;
    // Needs an address from an earlier successful send; otherwise the task faults.
    engine::Task<bool> RetryVerificationCode() override;
    engine::Task<bool> SetVerificationCode(std::string verificationCode) override;
    engine::Task<bool> SetNewPassword(std::string newPassword) override;
    void CancelAll() override;
    void Tick() override;

    float CodeTimer() const { return _codeTimer; }

private:
    engine::Task<bool> SendCode(std::string email);
    void SetState(ResetPasswordState state);
    void BeginAgain();
    // The flag separates an answer without error text, which raises an empty string, from no
    // answer at all.
    void RaiseError(const std::optional<std::string>& error, bool hasEnvelope);

    std::shared_ptr<IApiAuthorizationService> _apiAuthorizationService;
    ResetPasswordState _currentState = ResetPasswordState::Email;
    float _codeVerificationTime;
    float _codeTimer = 0;
    // Empty until a code has been sent successfully, and again after a cancel.
    std::string _email;
    // Filled only once the check has accepted the code.
    std::string _verificationCode;

    engine::Event<> _passwordUpdated;
    engine::Event<ResetPasswordState> _stateUpdated;
    engine::Event<const std::string&> _errorOccured;
    engine::Event<float> _codeTimerUpdated;
    engine::Event<const std::string&> _emailValidationError;
    engine::Event<const std::string&> _passwordValidationError;
};

} // namespace Velmora::Authorization
