#pragma once
#include "shell/userdata/SaveUserData.h"

#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/platform/DeveloperConsole.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::DebugConsole {

// An action of the developer console, registered in Initialize and taken off in Dispose (or
// when the owner goes, so the console never calls a dead object).
class DebugConsoleAction : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    DebugConsoleAction(std::string name, std::function<void()> action)
        : _name(std::move(name)), _action(std::move(action))
    {
    }
    ~DebugConsoleAction() override { Dispose(); }

    void Initialize() override
    {
        engine::DeveloperConsole::Default().RegisterAction(_name, _action);
        _registered = true;
    }
    void Dispose() override
    {
        if (!_registered) return;
        engine::DeveloperConsole::Default().UnregisterAction(_name);
        _registered = false;
    }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::function<void()> _action;
    bool _registered = false;
};

// "Reset data and close app": every preference, the saved user data, then quit.
class DebugConsoleCommonActions final : public DebugConsoleAction {
public:
    static constexpr const char* s_resetAppName = "Reset data and close app";
    using Dependencies = engine::di::Deps<SaveUserData>;

    explicit DebugConsoleCommonActions(std::shared_ptr<SaveUserData> saveUserData);

private:
    static void ResetDataAndCloseApp(SaveUserData& saveUserData);
    std::shared_ptr<SaveUserData> _saveUserData;
};

// "Show test native dialog".
class DebugConsoleNativeDialogActions final : public DebugConsoleAction {
public:
    static constexpr const char* s_ActionName = "Show test native dialog";
    DebugConsoleNativeDialogActions();
};

// "Try show RateUs": the rate prompt's own three-day gap still applies. Written against the
// rate prompt component (a static Instance(), ShowRateUsPopup(bool)); named for it where it
// is defined: using DebugConsoleRateUsActions = DebugConsoleRateUsActionsOf<RateUs>;
template <class TRateUs>
class DebugConsoleRateUsActionsOf final : public DebugConsoleAction {
public:
    static constexpr const char* s_ActionName = "Try show RateUs";
    DebugConsoleRateUsActionsOf()
        : DebugConsoleAction(s_ActionName, [] {
              if (auto* rateUs = TRateUs::Instance()) rateUs->ShowRateUsPopup(false);
          })
    {
    }
};

} // namespace Velmora::DebugConsole
