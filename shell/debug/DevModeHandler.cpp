/*
 * Keeps the dev mode variable, the app settings and the stored preference in step: the constructor
 * loads the preference into both, and OnUpdated carries later changes back.
 */
#include "shell/debug/DevModeHandler.h"

#include "shell/debug/DebugVariables.h"

#include "engine/storage/Preferences.h"

#include <stdexcept>

namespace Velmora::DebugConsole::VariableHandlers {

DevModeHandler::DevModeHandler(std::shared_ptr<AppSettings> appSettings) : _appSettings(std::move(appSettings))
{
    if (!_appSettings) throw std::invalid_argument("DevModeHandler needs the app settings");
    // Only a stored 1 turns the mode on; a missing key reads as 0, so off.
    bool on = engine::Preferences::GetInt(s_prefsKey, 0) == 1;
    _appSettings->_developmentMode = on;
    Data().SetBool(on);
}

engine::ConsoleBoolVariable& DevModeHandler::Data() { return Debug::DebugVariables::IsDevMode; }

void DevModeHandler::OnUpdated(engine::ConsoleBoolVariable& value)
{
    _appSettings->_developmentMode = value.BoolValue();
    engine::Preferences::SetInt(s_prefsKey, value.IntValue());
    engine::Preferences::Save();
}

} // namespace Velmora::DebugConsole::VariableHandlers
