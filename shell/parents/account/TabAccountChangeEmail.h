/*
 * Declares the form that begins an e-mail change, with its two input fields, its texts and the
 * services its request uses. OnSave is the entry from the button, Save wraps a single press, and
 * the private Request does the talking to the server. Success hands the typed address to the
 * confirm screen, which finishes the change.
 */
#pragma once
#include "shell/parents/account/AccountScreen.h"

#include "engine/async/Task.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace Velmora {
class IApiUserService;
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
namespace Login {
class UIInputViewModel;
}
} // namespace Velmora

namespace Velmora::Parents {

class TabAccountChangeEmailConfirm;

// A new e-mail address and the current password; the server sends a code to the new address.
class TabAccountChangeEmail : public AccountScreen, public engine::di::IInjectable {
public:
    static constexpr const char* s_blockTag = "TabAccountChangeEmail.OnSave";
    static constexpr const char* s_maintenanceTag = "TabAccountChangeEmail";
    static constexpr const char* s_emailError = "Please enter a valid e-mail address";
    // The 6 is only text; the test itself is AccountReplies::LongEnough, so a new minimum there
    // needs a new message here.
    static constexpr const char* s_passwordError = "Password must contain at least 6 characters";
    // A save button stays dead this long after each press.
    static constexpr float s_rearmSeconds = 2.0f;

    engine::Ref<TabAccountChangeEmailConfirm> _tabAccountChangeEmailConfirm;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSave;
    engine::Ref<Login::UIInputViewModel> _inputFieldEmail;
    engine::Ref<Login::UIInputViewModel> _inputFieldPassword;

    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;

    void Inject(engine::di::Container& container) override;
    void Clear();
    void Reset() override;
    void OnSave();
    engine::Task<> Save();
    // Does more than answer: each field that fails also shows its error, which is why Save resets
    // both fields before a new attempt.
    bool ValidateFields();
    static void ShowErrorDialog(const std::string& message);

    const char* TypeName() const override { return "TabAccountChangeEmail"; }
    template <class V>
    void Fields(V& v)
    {
        // The fields of the base class go first, then this screen's own. The services are left
        // out, as Inject fills them.
        ScreenFields(v);
        v("_tabAccountChangeEmailConfirm", _tabAccountChangeEmailConfirm)("_buttonBack", _buttonBack)(
            "_buttonSave", _buttonSave)("_inputFieldEmail", _inputFieldEmail)("_inputFieldPassword", _inputFieldPassword);
    }

protected:
    void Start() override;

private:
    engine::Task<> Request();
};

} // namespace Velmora::Parents
