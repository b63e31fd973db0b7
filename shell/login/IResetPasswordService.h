#pragma once
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <string>

namespace Velmora {

enum class ResetPasswordState { Email = 0, VerificationCode = 1, NewPassword = 2 };
const char* ToString(ResetPasswordState state);

// The password reset by e-mailed code: address, code, new password, with a countdown for the
// code. Operations called in the wrong state fail with Httx::InvalidOperationException.
class IResetPasswordService {
public:
    virtual ~IResetPasswordService() = default;
    virtual engine::EventAccessor<> PasswordUpdated() = 0;
    virtual engine::EventAccessor<ResetPasswordState> StateUpdated() = 0;
    virtual engine::EventAccessor<const std::string&> ErrorOccured() = 0;
    virtual engine::EventAccessor<float> CodeTimerUpdated() = 0;
    virtual engine::EventAccessor<const std::string&> EmailValidationError() = 0;
    virtual engine::EventAccessor<const std::string&> PasswordValidationError() = 0;
    virtual ResetPasswordState CurrentState() const = 0;
    virtual engine::Task<bool> RequestVerificationCode(std::string email) = 0;
    virtual engine::Task<bool> RetryVerificationCode() = 0;
    virtual engine::Task<bool> SetVerificationCode(std::string verificationCode) = 0;
    virtual engine::Task<bool> SetNewPassword(std::string newPassword) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Velmora
