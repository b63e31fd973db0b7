#pragma once
#include "shell/debug/ServiceVariableHandlers.h"
#include "shell/mainmenu/MainMenuInstaller.h"

namespace Velmora::DebugConsole::VariableHandlers {

using MenuFacttoriesAndServicesHandler = MenuFacttoriesAndServicesHandlerOf<Navigation::MainMenu::MainMenuInstaller>;

} // namespace Velmora::DebugConsole::VariableHandlers
