#pragma once
#include "shell/accounts/ApiResult.h"

#include "engine/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora {
class IInternetManager;
class ILoginService;
class IMaintenanceMode;
class IScreenBlocker;
class ISceneLoader;
namespace Login {
class UIInputViewModel;
}
} // namespace Velmora

namespace Velmora::Parents {

// How the account screens answer a request that did not succeed: maintenance (5030) takes over
// without a message, a missing answer shows the unexpected-error alert, anything else the
// server's own text.
struct AccountReplies {
    static constexpr const char* s_credentialMismatch = "E-mail and password do not match";

    struct Style {
        // 4011 is shown as the credential mismatch rather than the server's text.
        bool credentialMessage = false;
        // The server's text under the title "Error" (closing it is logged), else untitled.
        bool errorTitle = false;
    };

    template <class T>
    static void ReportFailure(const ApiResult<T>& result, const std::shared_ptr<IMaintenanceMode>& maintenance,
                              const std::string& maintenanceTag, Style style)
    {
        if (result.response)
            Report(result.response->status, result.response->error.value_or(""), maintenance, maintenanceTag, style);
        else
            Report(std::nullopt, "", maintenance, maintenanceTag, style);
    }

    // `status` absent: no answer was read.
    static void Report(std::optional<int> status, const std::string& error,
                       const std::shared_ptr<IMaintenanceMode>& maintenance, const std::string& maintenanceTag,
                       Style style);
    // A one-button alert with an empty title and "OK".
    static void ShowErrorDialog(const std::string& message);
    // The alert titled "Error"; pressing "OK" is logged.
    static void ShowTitledError(const std::string& message);
    static bool IsBlank(const std::string& text);

    // The input helpers of the account screens.
    static constexpr size_t s_minPasswordLength = 6;
    static const std::string& TextOf(const Login::UIInputViewModel* field);
    // Back to the normal state, without text.
    static void Clear(Login::UIInputViewModel* field);
    static void EmptyText(Login::UIInputViewModel* field);
    static bool LongEnough(const std::string& text);
    // Signs out (asking first unless `withoutQuestion`) under the block request `tag`; a done
    // sign-out leaves for the main menu.
    static engine::Task<> SignOutToMenu(std::shared_ptr<ILoginService> login, std::shared_ptr<IScreenBlocker> blocker,
                                        std::string tag, bool withoutQuestion, std::shared_ptr<ISceneLoader> scenes);
    // Shows the no-internet alert when the device is offline.
    static bool Offline(const std::shared_ptr<IInternetManager>& internet);
};

} // namespace Velmora::Parents
