/*
 * Declares the panel component that the account sub-screens steer. It holds a reference to every
 * sub-screen, the service pointers and the list of device rows, and offers two ways to move: by
 * TabAccountState, or by a canvas group handed in directly. The sub-screens call it when a step
 * ends: their back buttons call Back, a finished request calls GoToState, HideAllAndGoTo or Back.
 * Device removal takes a uuid and runs as a task.
 */
#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/Device.h"
#include "shell/parents/ScreenHistory.h"
#include "shell/parents/account/TabAccountState.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
class Transform;
} // namespace engine

namespace Velmora {
// Names alone are enough here because the services are held only through shared_ptr. A source file
// that calls into one has to include its full header.
class IApiDevicesService;
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
class IUserAccountService;
namespace Login {
class UIViewDevice;
}
} // namespace Velmora

namespace Velmora::Parents {

class AccountScreen;
class TabAccountChangeEmail;
class TabAccountChangeEmailConfirm;
class TabAccountChangePassword;
class TabAccountDelete;
class TabAccountLoginRegister;
class TabAccountMain;
class TabAccountResetPasswordCode;
class TabAccountResetPasswordEmail;
class TabAccountResetPasswordPassword;

// The account tab: nine sub-screens on one panel with a history and fades between them, and
// the account's devices, each but this one with a disconnect button.
class TabAccount : public engine::Behaviour, public engine::di::IInjectable {
public:
    // Three values rather than a flag, so that a run still under way can be told both from none
    // and from a finished one.
    enum class InitializationStatus { NotInitialized = 0, Initializing = 1, Initialized = 2 };

    static constexpr const char* s_maintenanceTag = "TabAccount";
    static constexpr const char* s_deleteBlockTag = "TabAccount.OnDelete";
    static constexpr const char* s_lastActiveFormat = "yyyy:MM:dd";

    ScreenHistory _pageStack;
    engine::Ref<engine::Transform> devicesConteiner;
    engine::Ref<Login::UIViewDevice> deviceBlueprint;
    engine::Ref<TabAccountMain> _mainTab;
    engine::Ref<TabAccountLoginRegister> _loginRegisterTab;
    engine::Ref<TabAccountChangeEmail> _changeEmailTab;
    engine::Ref<TabAccountChangeEmailConfirm> _changeEmailConfirmTab;
    engine::Ref<TabAccountChangePassword> _chnageTabPasswordTab;
    engine::Ref<TabAccountDelete> _deleteAccountTab;
    engine::Ref<TabAccountResetPasswordEmail> _passwordEmailTab;
    engine::Ref<TabAccountResetPasswordCode> _passwordCodeTab;
    engine::Ref<TabAccountResetPasswordPassword> _passwordPasswordTab;
    engine::Ref<engine::SceneObject> _blockerLoading;
    engine::Ref<engine::Button> _toAboutUsButton;

    std::shared_ptr<IApiDevicesService> _apiDevicesService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;

    std::vector<engine::Ref<Login::UIViewDevice>> _listDevicesUIItems;
    InitializationStatus _initializationStatus = InitializationStatus::NotInitialized;

    void Inject(engine::di::Container& container) override;

    engine::CanvasGroup* CurrentScreen() const;
    engine::CanvasGroup* PreviousScreen() const;
    // The e-mail form opens the code screen through this with TabAccountState::ConfirmEmail, after
    // it has filled that screen's tip.
    void GoToState(TabAccountState state);
    void GoTo(engine::CanvasGroup* target);
    // Takes the group itself, not a state. The code screen uses it to land on the main screen once
    // the new address is confirmed, instead of going one step back.
    void HideAllAndGoTo(engine::CanvasGroup* target);
    void Back();
    static void ShowTab(engine::CanvasGroup* group);
    static void HideTab(engine::CanvasGroup* group);
    engine::Task<> Initialize();
    void OnDelete(std::string uuid);
    // The uuid is taken by value on purpose: a coroutine keeps its own copy of such a parameter,
    // while a reference could outlive the caller's string across a wait.
    engine::Task<> DeleteDevice(std::string uuid);

    const char* TypeName() const override { return "TabAccount"; }
    template <class V>
    void Fields(V& v)
    {
        // Each member goes to the visitor with its name as text, the odd spellings included, so a
        // renamed member needs both changed. The service pointers are not visited; they belong to
        // Inject.
        v("devicesConteiner", devicesConteiner)("deviceBlueprint", deviceBlueprint)("_mainTab", _mainTab)(
            "_loginRegisterTab", _loginRegisterTab)("_changeEmailTab", _changeEmailTab)(
            "_changeEmailConfirmTab", _changeEmailConfirmTab)("_chnageTabPasswordTab", _chnageTabPasswordTab)(
            "_deleteAccountTab", _deleteAccountTab)("_passwordEmailTab", _passwordEmailTab)(
            "_passwordCodeTab", _passwordCodeTab)("_passwordPasswordTab", _passwordPasswordTab)(
            "_blockerLoading", _blockerLoading)("_toAboutUsButton", _toAboutUsButton);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<AccountScreen*> Screens() const;
    void FillStateToTab();
    void ShowDevices(const std::vector<Device>& devices);
    static std::string DescribeResult(const ApiResult<std::vector<Device>>& result);

    std::map<TabAccountState, engine::Ref<engine::CanvasGroup>> _stateToTab;
};

} // namespace Velmora::Parents
