/*
 * Fills the container with the REST layer's endpoint interfaces, each answered either by the
 * implementation that TServices names or by a decorator wrapped round it. InstallBindings picks
 * one of the two sets by a flag, and the helpers BindReal and BindDecorated do the registering.
 * Code that asks for an interface such as IApiGamesService is written the same way in both modes.
 * The flag and the config objects must be set before the container runs the installer, since they
 * are read only then.
 */
#pragma once
#include "shell/debug/ApiAuthorizationService_MM.h"
#include "shell/debug/ApiDevicesService_MM.h"
#include "shell/debug/ApiGamesService_MM.h"
#include "shell/debug/ApiMaintenanceModeBase_Config.h"
#include "shell/debug/ApiProfileService_MM.h"
#include "shell/debug/ApiUserService_MM.h"

#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

#include <memory>

namespace Velmora::Installers {

// The REST installer: the client set-up and the five endpoint services or, in a build that
// tests maintenance mode, the maintenance-simulating decorators in front of them. The choice
// is made once per container. Written against the REST subsystem's types, named by
// `TServices` (RestApiService, ApiAuthorizationService, ApiGamesService, ApiProfileService,
// ApiUserService, ApiDevicesService); named for them where they are defined:
//   using APIServicesInstaller = APIServicesInstallerOf<RestServices>;
template <class TServices>
class APIServicesInstallerOf final : public engine::di::IInstaller {
public:
    // Changing this after InstallBindings has run leaves the bindings as they are.
    bool _testMaintenanceMode = false;
    // This config and the four below reach the container only in maintenance mode. Their defaults
    // keep the pointers non-null unless a caller replaces them.
    std::shared_ptr<Debugging::ApiAuthorizationService_MM_Config> _apiAuthorizationServiceConfig =
        std::make_shared<Debugging::ApiAuthorizationService_MM_Config>();
    std::shared_ptr<Debugging::ApiGamesService_MM_Config> _apiGamesServiceConfig =
        std::make_shared<Debugging::ApiGamesService_MM_Config>();
    std::shared_ptr<Debugging::ApiDevicesService_MM_Config> _apiDevicesServiceConfig =
        std::make_shared<Debugging::ApiDevicesService_MM_Config>();
    std::shared_ptr<Debugging::ApiProfileService_MM_Config> _apiProfileServiceConfig =
        std::make_shared<Debugging::ApiProfileService_MM_Config>();
    std::shared_ptr<Debugging::ApiUserService_MM_Config> _apiUserServiceConfig =
        std::make_shared<Debugging::ApiUserService_MM_Config>();

    void InstallBindings(engine::di::Container& container) override
    {
        // Bound ahead of the branch so that both modes have the client.
        container.Bind<typename TServices::RestApiService>().AsSingle();
        if (!_testMaintenanceMode) {
            BindReal<IApiAuthorizationService, typename TServices::ApiAuthorizationService>(container);
            BindReal<IApiGamesService, typename TServices::ApiGamesService>(container);
            BindReal<IApiProfileService, typename TServices::ApiProfileService>(container);
            BindReal<IApiUserService, typename TServices::ApiUserService>(container);
            BindReal<IApiDevicesService, typename TServices::ApiDevicesService>(container);
            // Without this return the plain mode would go on to bind every interface a second
            // time, to its decorator.
            return;
        }
        // Bound here and not in BindDecorated, because all five decorators resolve this one type
        // and the helper would register it five times.
        container.Bind<Debugging::ApiMaintenanceModeBase_Config>().AsSingle();
        BindDecorated<IApiAuthorizationService, typename TServices::ApiAuthorizationService,
                      Debugging::ApiAuthorizationService_MM>(container, _apiAuthorizationServiceConfig);
        BindDecorated<IApiGamesService, typename TServices::ApiGamesService, Debugging::ApiGamesService_MM>(
            container, _apiGamesServiceConfig);
        BindDecorated<IApiDevicesService, typename TServices::ApiDevicesService, Debugging::ApiDevicesService_MM>(
            container, _apiDevicesServiceConfig);
        BindDecorated<IApiProfileService, typename TServices::ApiProfileService, Debugging::ApiProfileService_MM>(
            container, _apiProfileServiceConfig);
        BindDecorated<IApiUserService, typename TServices::ApiUserService, Debugging::ApiUserService_MM>(
            container, _apiUserServiceConfig);
    }

private:
    // One binding covers both the interface and the concrete type, so asking for either gives the
    // same single T.
    template <class I, class T>
    static void BindReal(engine::di::Container& container)
    {
        container.Bind<I, T>().template To<T>().AsSingle();
    }

    // The real service answers only for itself, so that its decorator can receive it.
    template <class I, class T, class TDecorator, class TConfig>
    static void BindDecorated(engine::di::Container& container, const std::shared_ptr<TConfig>& config)
    {
        container.Bind<T>().AsSingle();
        container.Bind<TConfig>().FromInstance(config);
        container.Bind<I, TDecorator>()
            .FromMethod([](engine::di::Container& c) {
                return std::make_shared<TDecorator>(c.Resolve<T>(), c.Resolve<Debugging::ApiMaintenanceModeBase_Config>(),
                                                    c.Resolve<TConfig>());
            })
            .AsSingle();
    }
};

} // namespace Velmora::Installers
