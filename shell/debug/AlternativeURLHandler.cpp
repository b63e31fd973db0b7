/*
 * Copies the console variable UseAlternativeURL into the app settings whenever OnUpdated is
 * called.
 */
#include "shell/debug/AlternativeURLHandler.h"

#include "shell/debug/DebugVariables.h"

#include <stdexcept>

namespace Velmora::DebugConsole::VariableHandlers {

AlternativeURLHandler::AlternativeURLHandler(std::shared_ptr<AppSettings> appSettings)
    : _appSettings(std::move(appSettings))
{
    // Refusing null here lets OnUpdated use the pointer without a check.
    if (!_appSettings) throw std::invalid_argument("AlternativeURLHandler needs the app settings");
}

engine::ConsoleBoolVariable& AlternativeURLHandler::Data() { return Debug::DebugVariables::UseAlternativeURL; }

void AlternativeURLHandler::OnUpdated(engine::ConsoleBoolVariable& value)
{
    _appSettings->_alternativeApiUrl = value.BoolValue();
}

} // namespace Velmora::DebugConsole::VariableHandlers
