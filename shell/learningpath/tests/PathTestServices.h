#pragma once
// Everything the container needs to see to bind the user data store.
#include "shell/accounts/IApiGamesService.h"
#include "shell/accounts/IUserAccountService.h"
#include "shell/accounts/SaveUserData.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
