#pragma once
#include "shell/debug/DebugVariableHandler.h"
#include "shell/settings/AppSettings.h"

#include "engine/di/Deps.h"
#include "engine/platform/ConsoleBoolVariable.h"

#include <memory>

namespace Velmora::DebugConsole::VariableHandlers {

// "Dev mode": the development switch of the app settings, kept under "DEV" across runs.
class DevModeHandler final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
public:
    static constexpr const char* s_prefsKey = "DEV";
    using Dependencies = engine::di::Deps<AppSettings>;

    // Takes the stored value into the settings and the variable.
    explicit DevModeHandler(std::shared_ptr<AppSettings> appSettings);

protected:
    engine::ConsoleBoolVariable& Data() override;
    void OnUpdated(engine::ConsoleBoolVariable& value) override;

private:
    std::shared_ptr<AppSettings> _appSettings;
};

} // namespace Velmora::DebugConsole::VariableHandlers
