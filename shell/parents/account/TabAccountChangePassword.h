/*
 * Declares the form for changing the password while signed in, with its three input fields, its
 * messages and the services for the request. OnSave starts Save, which validates, sends and
 * reports; ResetInput empties the fields and is shared by Save and Reset.
 */
#pragma once
#include "shell/parents/account/AccountScreen.h"

#include "engine/async/Task.h"
#include "engine/di/IInjectable.h"

#include <memory>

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

// The current password and the new one twice.
class TabAccountChangePassword : public AccountScreen, public engine::di::IInjectable {
public:
    static constexpr const char* s_blockTag = "TabAccountChangePassword.OnSave";
    static constexpr const char* s_maintenanceTag = "TabAccountChangePassword";
    // One text for every refusal by ValidateFields, blank fields and differing entries alike. It
    // goes to the log and to the dialog.
    static constexpr const char* s_fillFields = "Please fill all fields correctly";
    static constexpr const char* s_fillFieldsTitle = "Login Error";
    static constexpr const char* s_changed = "Password successfuly changed";

    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSave;
    engine::Ref<Login::UIInputViewModel> _inputFieldPassword;
    engine::Ref<Login::UIInputViewModel> _inputFieldNewPassword;
    engine::Ref<Login::UIInputViewModel> _inputFieldConfirmPassword;

    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;

    void Inject(engine::di::Container& container) override;
    void ResetInput();
    // Empties the three fields and then runs the base class's own reset, which an override has to
    // call itself.
    void Reset() override;
    void OnSave();
    engine::Task<> Save();
    // Const and silent, in contrast to the e-mail form's check, which puts errors on its fields.
    bool ValidateFields() const;

    const char* TypeName() const override { return "TabAccountChangePassword"; }
    template <class V>
    void Fields(V& v)
    {
        // The visitor gets the base class's fields first; the services are not among the fields,
        // since they come from Inject.
        ScreenFields(v);
        v("_buttonBack", _buttonBack)("_buttonSave", _buttonSave)("_inputFieldPassword", _inputFieldPassword)(
            "_inputFieldNewPassword", _inputFieldNewPassword)("_inputFieldConfirmPassword", _inputFieldConfirmPassword);
    }

protected:
    void Start() override;
};

} // namespace Velmora::Parents
