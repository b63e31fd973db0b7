/*
 * Supplies the actions that the developer console runs: a full data reset and a test dialog.
 */
#include "shell/debug/DebugConsoleActions.h"

#include "engine/core/Application.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/storage/Preferences.h"

#include <stdexcept>

namespace Velmora::DebugConsole {

// The base is built before the member, so the weak pointer is taken before saveUserData is moved
// away.
DebugConsoleCommonActions::DebugConsoleCommonActions(std::shared_ptr<SaveUserData> saveUserData)
    : DebugConsoleAction(s_resetAppName,
                         [user = std::weak_ptr<SaveUserData>(saveUserData)] {
                             // The weak pointer keeps the stored action from extending the store's
                             // life; once the store is gone, the action does nothing.
                             if (auto alive = user.lock()) ResetDataAndCloseApp(*alive);
                         }),
      _saveUserData(std::move(saveUserData))
{
    if (!_saveUserData) throw std::invalid_argument("DebugConsoleCommonActions needs the user data store");
}

void DebugConsoleCommonActions::ResetDataAndCloseApp(SaveUserData& saveUserData)
{
    engine::Preferences::DeleteAll();
    // Writes the emptied preferences out before the quit.
    engine::Preferences::Save();
    saveUserData.ClearAll();
    engine::Application::Quit();
}

DebugConsoleNativeDialogActions::DebugConsoleNativeDialogActions()
    : DebugConsoleAction(s_ActionName, [] {
          engine::NativeDialogs::Platform().ShowAlert("Test", "This is a test message", "Ok", nullptr);
      })
{
}

} // namespace Velmora::DebugConsole
