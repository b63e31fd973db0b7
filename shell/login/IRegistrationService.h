#pragma once
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Velmora {

// Creates a parent account from an e-mail address and a password; outcomes go through the
// events, the callbacks and the messages.
class IRegistrationService {
public:
    virtual ~IRegistrationService() = default;
    virtual engine::EventAccessor<> RegistrationCompleted() = 0;
    virtual engine::EventAccessor<> LoginRequested() = 0;
    virtual engine::EventAccessor<const std::string&> EmailValidationErrorOccured() = 0;
    virtual engine::EventAccessor<const std::string&> PasswordValidationErrorOccured() = 0;
    virtual engine::Task<bool> RegisterAsync(std::string email, std::string password,
                                             std::function<void()> successCallback = nullptr,
                                             std::function<void()> failedCallback = nullptr) = 0;
};

} // namespace Velmora
