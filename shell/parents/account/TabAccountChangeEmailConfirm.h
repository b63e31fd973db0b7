/*
 * Declares the second step of an e-mail change: a code field, a tip that names the address, and
 * the services for the request and the account update. TabAccountChangeEmail calls SetTips and
 * then opens this screen; OnSave, Save and Request carry the code from the button to the server.
 */
#pragma once
#include "shell/parents/account/AccountScreen.h"

#include "engine/async/Task.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Velmora {
class IApiUserService;
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
class IUserAccountService;
namespace Login {
class UIInputViewModel;
}
} // namespace Velmora

namespace Velmora::Parents {

class TabAccountMain;

// The code sent to the new address; once the server takes it the account has that address.
class TabAccountChangeEmailConfirm : public AccountScreen, public engine::di::IInjectable {
public:
    static constexpr const char* s_blockTag = "TabAccountChangeEmailConfirm.OnSave";
    static constexpr const char* s_maintenanceTag = "TabAccountChangeEmailConfirm";
    static constexpr const char* s_codeError = "Code must contain at least 6 numbers";
    // Compared as a lower bound in ValidateFields. The 6 in the message above is written out by
    // hand, so the two have to be changed together.
    static constexpr size_t s_codeLength = 6;

    engine::Ref<TabAccountMain> _tabAccountMain;
    engine::Ref<engine::Text> _tipsLable;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSave;
    engine::Ref<Login::UIInputViewModel> _inputFieldCode;
    // The address waiting for confirmation: set by SetTips, read when the server accepts the code.
    // It is state of one running change and is not passed to the visitor in Fields.
    std::string _email;

    std::shared_ptr<IApiUserService> _apiUserService;
    // Used only after success, to record the new address locally; the server call goes through
    // _apiUserService.
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;

    void Inject(engine::di::Container& container) override;
    void SetTips(const std::string& email);
    void OnSave();
    engine::Task<> Save();
    bool ValidateFields();
    static void ShowErrorDialog(const std::string& message);

    const char* TypeName() const override { return "TabAccountChangeEmailConfirm"; }
    template <class V>
    void Fields(V& v)
    {
        ScreenFields(v);
        v("_tabAccountMain", _tabAccountMain)("_tipsLable", _tipsLable)("_buttonBack", _buttonBack)(
            "_buttonSave", _buttonSave)("_inputFieldCode", _inputFieldCode);
    }

protected:
    void Start() override;

private:
    engine::Task<> Request();
};

} // namespace Velmora::Parents
