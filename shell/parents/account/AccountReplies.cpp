/*
 * Turns failed requests of the account screens into a dialog or a maintenance request, and holds
 * small helpers for their input fields and for signing out. Report chooses by status; the dialog
 * methods start their alert and return at once, so callers don't wait for it to be closed.
 */
#include "shell/parents/account/AccountReplies.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/login/ILoginService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/ScreenBlockRequest.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "shell/utils/Validator.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

namespace Velmora::Parents {

using Native::NativeDialogUtils;

void AccountReplies::Report(std::optional<int> status, const std::string& error,
                            const std::shared_ptr<IMaintenanceMode>& maintenance, const std::string& maintenanceTag,
                            Style style)
{
    // The first match decides, so the style counts only after a missing status and maintenance are
    // ruled out. With both style flags set, status 4011 gives the untitled mismatch text, and
    // another status the server's text under "Error".
    if (!status) {
        NativeDialogUtils::ShowUnexpectedErrorDialog(nullptr, true);
    } else if (*status == ErrorCodes::ServiceDownForMaintenance) {
        if (maintenance) maintenance->AddEnableRequest(maintenanceTag);
    } else if (style.credentialMessage && *status == ErrorCodes::InvalidCredential) {
        ShowErrorDialog(s_credentialMismatch);
    } else if (style.errorTitle) {
        ShowTitledError(error);
    } else {
        ShowErrorDialog(error);
    }
}

void AccountReplies::ShowErrorDialog(const std::string& message)
{
    NativeDialogUtils::ShowDialogAsync(message, NativeDialogUtils::s_OK).Forget();
}

void AccountReplies::ShowTitledError(const std::string& message)
{
    // The text is a by-value parameter, which the coroutine keeps in its own frame; a reference to
    // `message` could dangle once this method has returned.
    [](std::string text) -> engine::Task<> {
        co_await NativeDialogUtils::ShowDialogAsync("Error", text, NativeDialogUtils::s_OK);
        engine::Log::Info("OK Button pressed");
    }(message).Forget();
}

bool AccountReplies::IsBlank(const std::string& text)
{
    // npos means no other character was found, so an empty text or two spaces are blank and " a"
    // is not.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

const std::string& AccountReplies::TextOf(const Login::UIInputViewModel* field)
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return field ? field->Text() : none;
}

void AccountReplies::Clear(Login::UIInputViewModel* field)
{
    if (!field) return;
    field->ResetState();
    EmptyText(field);
}

void AccountReplies::EmptyText(Login::UIInputViewModel* field)
{
    if (auto* input = field ? field->Field() : nullptr) input->SetTextWithoutNotify("");
}

bool AccountReplies::LongEnough(const std::string& text)
{
    // Counts UTF-16 units, not characters or bytes: "abcde" is 5 and too short, three emoji of two
    // units each are 6 and pass.
    return StringExtensions::Utf16Length(text) >= s_minPasswordLength;
}

engine::Task<> AccountReplies::SignOutToMenu(std::shared_ptr<ILoginService> login,
                                             std::shared_ptr<IScreenBlocker> blocker, std::string tag,
                                             bool withoutQuestion, std::shared_ptr<ISceneLoader> scenes)
{
    if (!login) co_return;
    bool signedOut = false;
    try {
        // The block ends with the try scope, before the menu is loaded; a throw ends it too and
        // leaves `signedOut` false, so the parent stays on the tab.
        ScreenBlockRequest block(std::move(blocker), tag);
        auto logout = login->LogOut(withoutQuestion);
        signedOut = co_await logout;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TabAccount] sign-out failed: ") + e.what());
    }
    if (signedOut && scenes) scenes->LoadWithTransition(SceneId::Menu);
}

bool AccountReplies::Offline(const std::shared_ptr<IInternetManager>& internet)
{
    // A missing manager counts as offline.
    if (internet && internet->IsInternetWorking()) return false;
    NativeDialogUtils::ShowNoInternetDialog(nullptr);
    return true;
}

} // namespace Velmora::Parents
