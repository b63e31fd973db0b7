/*
 * Declares the service that stands between the login flow and the server, account, profile and
 * maintenance services. Its collaborators are shared pointers passed in once through the
 * constructor, and its results leave through five events that outsiders reach only by accessor.
 * Callers therefore subscribe first and start a sign-in afterwards; the awaited bool alone does
 * not tell a wrong password from a device limit.
 */
#pragma once
#include "shell/login/ILoginService.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora {
class IApiUserService;
class IInternetManager;
class IMaintenanceMode;
class IUserAccountService;
class IUserProfilesService;
class SaveUserData;
namespace Analytics {
class IEventsCustom;
}
namespace Rest {
class RestApiService;
}
} // namespace Velmora

namespace Velmora::Authorization {

// Signs the parent in by password or by the stored token, checks the fields first, turns the
// server's codes into alerts, events and maintenance requests, and loads the account's
// profiles and data after a good answer. Signs out after asking.
class LoginService final : public ILoginService {
public:
    using Interfaces = engine::di::Contracts<ILoginService>;
    using Dependencies =
        engine::di::Deps<IApiAuthorizationService, IApiUserService, IUserProfilesService, IUserAccountService,
                         SaveUserData, engine::di::Optional<Rest::RestApiService>, IInternetManager, IMaintenanceMode,
                         Analytics::IEventsCustom>;

    static constexpr const char* s_emailError = "Please enter a valid e-mail address";
    static constexpr const char* s_passwordError = "Password must contain at least 6 characters";
    static constexpr const char* s_unexpectedError = "Unexpected error occurred";
    static constexpr const char* s_invalidCredential = "E-mail and password do not match";
    // Message for an answer that came back with no content at all; the unexpected-error text
    // covers an answer that lacks a needed part.
    static constexpr const char* s_loginFailed = "Login failed";
    static constexpr const char* s_notPlaying = "Application is not playing - stop async operations!";
    // One tag serves each maintenance request made by this class, at sign-in and at sign-out
    // alike.
    static constexpr const char* s_maintenanceTag = "LoginService";
    // Smallest accepted length, in UTF-16 units. The password message above spells out the same
    // number, so the two must change together.
    static constexpr size_t s_minPasswordLength = 6;

    // The REST service pointer may be null, as it is declared optional in the dependency list; the
    // other pointers are used without a check and must be set. The parameter order matches that
    // list.
    LoginService(std::shared_ptr<IApiAuthorizationService> apiAuthorizationService,
                 std::shared_ptr<IApiUserService> apiUserService,
                 std::shared_ptr<IUserProfilesService> userProfilesService,
                 std::shared_ptr<IUserAccountService> userAccountService, std::shared_ptr<SaveUserData> saveUserData,
                 std::shared_ptr<Rest::RestApiService> restApiService,
                 std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<IMaintenanceMode> maintenanceMode,
                 std::shared_ptr<Analytics::IEventsCustom> analyticsCustom);

    // Carries the account and its devices, and is raised only after the account's data has been
    // loaded. The accessors wrap the private events, which keeps the events themselves out of the
    // public interface.
    engine::EventAccessor<const LoginRegisterResponse&, const std::vector<Device>&> OnLoginSucceeded() override
    {
        return engine::EventAccessor(_onLoginSucceeded);
    }
    engine::EventAccessor<> OnLoggedOut() override { return engine::EventAccessor(_onLoggedOut); }
    // Raised when the server refuses a sign-in because of the device limit; the sign-in itself
    // returns false.
    engine::EventAccessor<const std::vector<Device>&> OnDevicesExceeded() override
    {
        return engine::EventAccessor(_onDevicesExceeded);
    }
    engine::EventAccessor<const std::string&> OnEmailValidationError() override
    {
        return engine::EventAccessor(_onEmailValidationError);
    }
    engine::EventAccessor<const std::string&> OnPasswordValidationError() override
    {
        return engine::EventAccessor(_onPasswordValidationError);
    }

    bool IsLoggedIn() const override;
    // The ids name devices to be signed out along with this sign-in. The flag decides only whether
    // the completion event is sent to analytics.
    engine::Task<bool> Login(DeviceIds deviceIdsToDisconnect, LoginData loginData, bool sendEvent) override;
    engine::Task<bool> Login(DeviceIds deviceIdsToDisconnect, std::string authToken, bool sendEvent) override;
    void LogLoginRegisterResponse(const GenericResponse<LoginRegisterResponse>& response) override;
    engine::Task<bool> LogOut(bool withoutQuestion) override;

    // Both checks run, so both messages can be raised together.
    static bool CheckFields(const std::string& email, const std::string& password,
                            const std::function<void(const std::string&)>& onEmailError,
                            const std::function<void(const std::string&)>& onPasswordError);

private:
    // Runs the shared check and raises the matching validation event for each field that fails.
    bool Validate(const LoginData& loginData);

    std::shared_ptr<IApiAuthorizationService> _apiAuthorizationService;
    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<Rest::RestApiService> _restApiService;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<Analytics::IEventsCustom> _analyticsCustom;

    // Subscribers add themselves with object and method, and must remove the same pair before they
    // are destroyed.
    engine::Event<const LoginRegisterResponse&, const std::vector<Device>&> _onLoginSucceeded;
    engine::Event<> _onLoggedOut;
    engine::Event<const std::vector<Device>&> _onDevicesExceeded;
    engine::Event<const std::string&> _onEmailValidationError;
    engine::Event<const std::string&> _onPasswordValidationError;
};

} // namespace Velmora::Authorization
