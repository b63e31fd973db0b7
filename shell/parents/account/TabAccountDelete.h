/*
 * Declares an account screen that pairs a password field with a delete button and a back button.
 * The click handler is a plain method, while the deletion and the sign-out return engine::Task, so
 * they can wait for a service without holding up the caller. Fields shows the scene references to
 * a visitor; the service pointers are not part of it.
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
// Names are enough here, since std::shared_ptr may point to an incomplete type. A source file that
// calls one of these services must include its header.
class IApiUserService;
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

// Deleting the account: the typed password is the confirmation; then sign-out and the menu.
class TabAccountDelete : public AccountScreen, public engine::di::IInjectable {
public:
    static constexpr const char* s_blockTag = "TabAccountDelete.OnDeleteAccount";
    static constexpr const char* s_logoutBlockTag = "TabAccountDelete.Logout";
    static constexpr const char* s_maintenanceTag = "TabAccountDelete";
    static constexpr const char* s_passwordError = "Password must contain at least 6 characters";

    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<Login::UIInputViewModel> _inputFieldPassword;
    engine::Ref<engine::Button> _buttonDeleteAccount;

    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<ILoginService> _loginService;

    void Inject(engine::di::Container& container) override;
    // The password is emptied too, so that no later visit deletes the account untyped.
    void Reset() override;
    void OnDeleteAccount();
    engine::Task<> DeleteAccount();
    bool ValidateFields();
    static void ShowErrorDialog(const std::string& message);
    engine::Task<> Logout();

    const char* TypeName() const override { return "TabAccountDelete"; }
    template <class V>
    void Fields(V& v)
    {
        // Base fields go first, then this screen's own. The visitor's call must return something
        // callable again, because the name and field pairs are chained.
        ScreenFields(v);
        v("_buttonBack", _buttonBack)("_inputFieldPassword", _inputFieldPassword)(
            "_buttonDeleteAccount", _buttonDeleteAccount);
    }

protected:
    void Start() override;
};

} // namespace Velmora::Parents
