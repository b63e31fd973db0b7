#pragma once
#include "shell/debug/DebugVariableHandler.h"
#include "shell/settings/AppSettings.h"

#include "engine/di/Deps.h"
#include "engine/platform/ConsoleBoolVariable.h"

#include <memory>

namespace Velmora::DebugConsole::VariableHandlers {

// "Use alternative url": the test server switch of the app settings (not stored).
class AlternativeURLHandler final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
public:
    using Dependencies = engine::di::Deps<AppSettings>;

    explicit AlternativeURLHandler(std::shared_ptr<AppSettings> appSettings);

protected:
    engine::ConsoleBoolVariable& Data() override;
    void OnUpdated(engine::ConsoleBoolVariable& value) override;

private:
    std::shared_ptr<AppSettings> _appSettings;
};

} // namespace Velmora::DebugConsole::VariableHandlers
