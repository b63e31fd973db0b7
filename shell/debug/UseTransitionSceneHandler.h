#pragma once
#include "shell/debug/ServiceVariableHandlers.h"
#include "shell/scenes/ISceneLoader.h"

namespace Velmora::DebugConsole::VariableHandlers {

using UseTransitionSceneHandler = UseTransitionSceneHandlerOf<ISceneLoader>;

} // namespace Velmora::DebugConsole::VariableHandlers
