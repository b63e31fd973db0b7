/*
 * Carries a console variable's bool value over to the switch the maintenance decorators share.
 * Data() supplies the variable and OnUpdated() forwards its value, one way only: nothing here
 * writes a change of the switch back to the variable.
 */
#pragma once
#include "shell/debug/ApiMaintenanceModeBase_Config.h"
#include "shell/debug/DebugVariableHandler.h"

#include "engine/di/Deps.h"
#include "engine/platform/ConsoleBoolVariable.h"

#include <memory>

namespace Velmora::DebugConsole::VariableHandlers {

// "Maintenance mode": the shared switch of the maintenance-simulating decorators, when bound.
class MaintenanceModeHandler final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
public:
    using Dependencies = engine::di::Deps<engine::di::Optional<Debugging::ApiMaintenanceModeBase_Config>>;

    explicit MaintenanceModeHandler(std::shared_ptr<Debugging::ApiMaintenanceModeBase_Config> config)
        : _config(std::move(config))
    {
    }

protected:
    engine::ConsoleBoolVariable& Data() override;
    void OnUpdated(engine::ConsoleBoolVariable& value) override
    {
        // The dependency is optional, so without a bound config an update changes nothing.
        if (_config) _config->SetForceMaintananceModeOn(value.BoolValue());
    }

private:
    std::shared_ptr<Debugging::ApiMaintenanceModeBase_Config> _config;
};

} // namespace Velmora::DebugConsole::VariableHandlers
