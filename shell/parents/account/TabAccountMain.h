/*
 * Declares the account screen for a signed-in user, with an address label and four buttons. Three
 * buttons ask the owning TabAccount for another state, while the fourth starts the Logout
 * coroutine through OnLogout. Services come in through Inject and Construct, scene references
 * through Fields.
 */
#pragma once
#include "shell/parents/account/AccountScreen.h"

#include "engine/async/Task.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Velmora {
class ILoginService;
class IScreenBlocker;
class ISceneLoader;
class IUserAccountService;
namespace Analytics {
class IEventsButton;
}
} // namespace Velmora

namespace Velmora::Parents {

// The signed-in account: its e-mail address, the entries to change it, the password and to
// delete the account, and sign-out.
class TabAccountMain : public AccountScreen, public engine::di::IInjectable {
public:
    // Names the screen block that belongs to this tab's sign-out.
    static constexpr const char* s_logoutBlockTag = "TabAccount.OnLogout";

    engine::Ref<engine::Text> _emailLable;
    engine::Ref<engine::Button> _buttonChangeEmail;
    engine::Ref<engine::Button> _buttonChangePassword;
    engine::Ref<engine::Button> _buttonDeleteAccount;
    engine::Ref<engine::Button> _buttonLogout;

    // Any of these may be null after injection, so a new use has to test its pointer or pass it to
    // code that does.
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<Analytics::IEventsButton> _analyticsButton;
    std::shared_ptr<ISceneLoader> _sceneLoader;

    void Construct(std::shared_ptr<ILoginService> loginService, std::shared_ptr<IUserAccountService> userAccountService,
                   std::shared_ptr<IScreenBlocker> screenBlocker, std::shared_ptr<Analytics::IEventsButton> analyticsButton,
                   std::shared_ptr<ISceneLoader> sceneLoader);
    void Inject(engine::di::Container& container) override;

    void OnChangeEmail();
    void OnChangePassword();
    void OnDeleteAccount();
    void OnLogout();
    // Has the click sound and the analytics event in it, so a direct call produces them too.
    engine::Task<> Logout();

    const char* TypeName() const override { return "TabAccountMain"; }
    template <class V>
    void Fields(V& v)
    {
        // Base fields first, then this tab's. The name strings repeat the members' exact spelling,
        // _emailLable included, so a renamed member needs its string changed as well.
        ScreenFields(v);
        v("_emailLable", _emailLable)("_buttonChangeEmail", _buttonChangeEmail)(
            "_buttonChangePassword", _buttonChangePassword)("_buttonDeleteAccount", _buttonDeleteAccount)(
            "_buttonLogout", _buttonLogout);
    }

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Velmora::Parents
