/*
 * Binds the onboarding service for the login scene as a single instance, handed out by interface.
 */
#pragma once
#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/ILoginService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/login/OnboardingService.h"

#include "engine/di/Container.h"
#include "engine/di/SceneInstaller.h"

namespace Velmora::Authorization {

// The login scene's onboarding service, one for the scene.
class OnboardingServiceInstaller : public engine::di::SceneInstaller {
public:
    void InstallBindings(engine::di::Container& container) override
    {
        // OnboardingService lists IOnboardingService and IDisposable as its contracts; a new
        // interface belongs in that list too.
        container.BindInterfacesTo<OnboardingService>().AsSingle();
    }
    const char* TypeName() const override { return "OnboardingServiceInstaller"; }
    // Empty because the installer has no fields to visit.
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace Velmora::Authorization
