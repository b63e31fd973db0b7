#pragma once
#include "shell/login/IOnboardingService.h"

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/reactive/IDisposable.h"

#include <array>
#include <memory>

namespace Velmora {
class ILocalStorageService;
class ILoginService;
class IUserAccountService;
class IUserProfilesService;
class SaveUserData;
struct LoginRegisterResponse;
struct Device;
} // namespace Velmora

namespace Velmora::Authorization {

// Runs the onboarding questions over their four steps and keeps the profile they fill: the
// selected local profile while nobody is signed in, and the user data store's onboarding
// profile in every case. Lives with the login scene.
class OnboardingService final : public IOnboardingService, public engine::IDisposable {
public:
    using Interfaces = engine::di::Contracts<IOnboardingService, engine::IDisposable>;
    using Dependencies = engine::di::Deps<ILoginService, ILocalStorageService, IUserProfilesService,
                                          IUserAccountService, SaveUserData>;

    static constexpr const char* s_completedKey = "OnboardingCompleted";
    static constexpr const char* s_defaultUuid = "onboarding";
    static constexpr const char* s_defaultName = "My Child";
    static constexpr const char* s_defaultAvatar = "wenbrook";

    OnboardingService(std::shared_ptr<ILoginService> loginService, std::shared_ptr<ILocalStorageService> localStorageService,
                      std::shared_ptr<IUserProfilesService> userProfilesService,
                      std::shared_ptr<IUserAccountService> userAccountService,
                      std::shared_ptr<SaveUserData> saveUserData);
    ~OnboardingService() override;

    engine::EventAccessor<> OnStarted() override { return engine::EventAccessor(_onStarted); }
    engine::EventAccessor<OnboardingStateId> OnStepStarted() override { return engine::EventAccessor(_onStepStarted); }
    engine::EventAccessor<> OnCompleted() override { return engine::EventAccessor(_onCompleted); }
    engine::EventAccessor<> OnPreviousStatesExceeded() override
    {
        return engine::EventAccessor(_onPreviousStatesExceeded);
    }

    const std::shared_ptr<Profile>& GetProfile() const override { return _profile; }
    bool IsOnboardingCompleted() const override { return _isOnboardingCompleted; }
    bool IsOnboardingRequired() const override;
    bool IsInitialized() const override { return _isInitialized; }
    void Start() override;
    void NextStep() override;
    void PreviousStep() override;
    void Complete() override;
    void Reset() override;
    void Dispose() override;

    int StepIndex() const { return _stepIndex; }
    // The default profile's birthdate for a UTC day: "MM/dd/yyyy", the form every other
    // birthdate of the app and the server takes.
    static std::string DefaultBirthdate(std::chrono::sys_days today);

private:
    engine::Task<> StartUp();
    void ApplyProfile();
    void OnLoginSucceeded(const LoginRegisterResponse& response, const std::vector<Device>& devices);
    void StoreCompleted(bool value);

    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<SaveUserData> _saveUserData;

    std::shared_ptr<Profile> _profile;
    bool _isOnboardingCompleted = false;
    // The profile is the default made at start-up, not one the store held or the questions
    // filled in: it is shown, never saved.
    bool _madeUp = false;
    bool _isInitialized = false;
    bool _listening = false;
    static constexpr std::array<OnboardingStateId, 4> _steps{OnboardingStateId::Age, OnboardingStateId::Topics,
                                                             OnboardingStateId::Name, OnboardingStateId::Avatar};
    int _stepIndex = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    engine::Event<> _onStarted;
    engine::Event<OnboardingStateId> _onStepStarted;
    engine::Event<> _onCompleted;
    engine::Event<> _onPreviousStatesExceeded;
};

} // namespace Velmora::Authorization
