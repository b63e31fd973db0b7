/*
 * Ties the handler to the shared console variable IsMainenanceMode, handed out by reference, not
 * copied.
 */
#include "shell/debug/MaintenanceModeHandler.h"

#include "shell/debug/DebugVariables.h"

namespace Velmora::DebugConsole::VariableHandlers {

engine::ConsoleBoolVariable& MaintenanceModeHandler::Data() { return Debug::DebugVariables::IsMainenanceMode; }

} // namespace Velmora::DebugConsole::VariableHandlers
