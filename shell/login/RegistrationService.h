/*
 * Offers registration to its callers through one coroutine and a set of events, and lists for the
 * container the services it needs. The events are private members handed out as accessors, and
 * RegisterAsync is the one place that raises them. The object keeps no registration data between
 * calls: the address and password live only in the running coroutine.
 */
#pragma once
#include "shell/login/IRegistrationService.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora {
// Declarations are enough here because the members are shared_ptr, which can hold an incomplete
// type; the source file includes the full headers before it calls them.
class IApiAuthorizationService;
class IInternetManager;
class ILocalStorageService;
class IMaintenanceMode;
class IUserAccountService;
class IUserProfilesService;
class SaveUserData;
namespace Analytics {
class IEventsCustom;
}
namespace Native {
class INativeDialogService;
}
} // namespace Velmora

namespace Velmora::Authorization {

// Creates a parent account; on success the device's local child profiles and progress move into
// it. An address already in use offers to sign in instead.
class RegistrationService final : public IRegistrationService {
public:
    using Interfaces = engine::di::Contracts<IRegistrationService>;
    using Dependencies =
        engine::di::Deps<IApiAuthorizationService, ILocalStorageService, IInternetManager, Analytics::IEventsCustom,
                         IMaintenanceMode, Native::INativeDialogService, IUserProfilesService, IUserAccountService,
                         SaveUserData>;

    static constexpr const char* s_emailTaken = "This email is already being used. Do you want to sign in?";
    static constexpr const char* s_success = "The account successfully created!";
    // Marks the maintenance request as coming from this service.
    static constexpr const char* s_maintenanceTag = "RegistrationService";
    // Local storage entry that this class only removes, when the user agrees to sign in instead.
    static constexpr const char* s_registerInProgressKey = "IsRegisterInProgress";

    // The parameters follow the order of Dependencies above; change the two lists together.
    RegistrationService(std::shared_ptr<IApiAuthorizationService> apiAuthorizationService,
                        std::shared_ptr<ILocalStorageService> localStorageService,
                        std::shared_ptr<IInternetManager> internetManager,
                        std::shared_ptr<Analytics::IEventsCustom> analyticsCustom,
                        std::shared_ptr<IMaintenanceMode> maintenanceMode,
                        std::shared_ptr<Native::INativeDialogService> nativeDialogService,
                        std::shared_ptr<IUserProfilesService> userProfilesService,
                        std::shared_ptr<IUserAccountService> userAccountService,
                        std::shared_ptr<SaveUserData> saveUserData);

    // Raised after the success dialog and before the success callback.
    engine::EventAccessor<> RegistrationCompleted() override { return engine::EventAccessor(_registrationCompleted); }
    // Raised only when the address is taken and the user chooses to sign in.
    engine::EventAccessor<> LoginRequested() override { return engine::EventAccessor(_loginRequested); }
    // Raised during the field check, before any request is sent.
    engine::EventAccessor<const std::string&> EmailValidationErrorOccured() override
    {
        return engine::EventAccessor(_emailValidationErrorOccured);
    }
    engine::EventAccessor<const std::string&> PasswordValidationErrorOccured() override
    {
        return engine::EventAccessor(_passwordValidationErrorOccured);
    }

    // Gives true only when the API reports success. Either callback may be empty. The failure
    // callback runs in two cases: the user accepts the offer to sign in, or no answer arrived.
    // Other failures show up only in the false result, so a caller that must react to each of them
    // has to check it.
    engine::Task<bool> RegisterAsync(std::string email, std::string password, std::function<void()> successCallback,
                                     std::function<void()> failedCallback) override;

private:
    std::shared_ptr<IApiAuthorizationService> _apiAuthorizationService;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<Analytics::IEventsCustom> _analyticsCustom;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<Native::INativeDialogService> _nativeDialogService;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<SaveUserData> _saveUserData;

    engine::Event<> _registrationCompleted;
    engine::Event<> _loginRequested;
    // The message is passed by reference, so a listener that wants to keep it should copy it.
    engine::Event<const std::string&> _emailValidationErrorOccured;
    engine::Event<const std::string&> _passwordValidationErrorOccured;
};

} // namespace Velmora::Authorization
