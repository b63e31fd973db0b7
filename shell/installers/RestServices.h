#pragma once
#include "shell/installers/APIServicesInstaller.h"
#include "shell/rest/ApiAuthorizationService.h"
#include "shell/rest/ApiDevicesService.h"
#include "shell/rest/ApiGamesService.h"
#include "shell/rest/ApiProfileService.h"
#include "shell/rest/ApiUserService.h"
#include "shell/rest/RestApiService.h"

namespace Velmora {

// The REST client and its five endpoint services, for the REST installer.
struct RestServices {
    using RestApiService = Rest::RestApiService;
    using ApiAuthorizationService = Rest::ApiAuthorizationService;
    using ApiGamesService = Rest::ApiGamesService;
    using ApiProfileService = Rest::ApiProfileService;
    using ApiUserService = Rest::ApiUserService;
    using ApiDevicesService = Rest::ApiDevicesService;
};

namespace Installers {
using APIServicesInstaller = APIServicesInstallerOf<RestServices>;
}

} // namespace Velmora
