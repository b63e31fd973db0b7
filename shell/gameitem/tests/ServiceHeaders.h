#pragma once
// Everything the user data store's constructor names, so a test container can bind it.
#include "shell/accounts/IApiGamesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
