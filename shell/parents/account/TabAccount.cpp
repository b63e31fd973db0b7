/*
 * Runs the account tab: moves between its screens and keeps the list of the account's devices.
 * GoToState finds a screen's canvas group in `_stateToTab` and GoTo pushes it on `_pageStack`.
 * OnEnable resets the screens, picks the first one and starts Initialize, which waits for a
 * sign-in, loads the devices and hands them to ShowDevices, whose rows lead to DeleteDevice. The
 * coroutines can outlive the component, so they copy the services they need and check a Ref to it
 * after waiting.
 */
#include "shell/parents/account/TabAccount.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiDevicesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/login/UIViewDevice.h"
#include "shell/parents/TabFades.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccountChangeEmail.h"
#include "shell/parents/account/TabAccountChangeEmailConfirm.h"
#include "shell/parents/account/TabAccountChangePassword.h"
#include "shell/parents/account/TabAccountDelete.h"
#include "shell/parents/account/TabAccountLoginRegister.h"
#include "shell/parents/account/TabAccountMain.h"
#include "shell/parents/account/TabAccountResetPasswordCode.h"
#include "shell/parents/account/TabAccountResetPasswordEmail.h"
#include "shell/parents/account/TabAccountResetPasswordPassword.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlockRequest.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/utils/Validator.h"

#include "engine/assets/Instantiate.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmora::Parents {

using Native::NativeDialogUtils;

void TabAccount::Inject(engine::di::Container& container)
{
    _apiDevicesService = container.TryResolve<IApiDevicesService>();
    _userAccountService = container.TryResolve<IUserAccountService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
}

// The order matters to FillStateToTab, which turns the index into a TabAccountState. A screen that
// is not linked gives a null entry, so callers test for it.
std::vector<AccountScreen*> TabAccount::Screens() const
{
    return {_mainTab.Get(),         _loginRegisterTab.Get(),     _changeEmailTab.Get(),
            _changeEmailConfirmTab.Get(), _chnageTabPasswordTab.Get(), _deleteAccountTab.Get(),
            _passwordEmailTab.Get(), _passwordCodeTab.Get(),      _passwordPasswordTab.Get()};
}

void TabAccount::Awake() { FillStateToTab(); }

void TabAccount::FillStateToTab()
{
    const auto screens = Screens();
    // Index 0, the main screen, becomes state 1; index 1, the sign-in screen, becomes state 0;
    // from 2, the change of e-mail, index and state are equal. A change in Screens() or in the
    // enum must keep this match.
    for (size_t i = 0; i < screens.size(); ++i) {
        // The state table lists the sign-in screen first and the main screen second.
        const auto state = TabAccountState(i == 0 ? 1 : i == 1 ? 0 : int(i));
        if (screens[i]) _stateToTab[state] = screens[i]->canvasGroup;
    }
}

void TabAccount::OnEnable()
{
    // Comes before a page is chosen, because the base Reset switches the screen's object off and
    // would hide the page just opened.
    for (auto* screen : Screens())
        if (screen) screen->Reset();
    auto* main = _mainTab.Get();
    auto* mainGroup = main ? main->canvasGroup.Get() : nullptr;
    // The main screen is the bottom page even when signed out; the sign-in screen is then pushed
    // on top of it.
    _pageStack.Restart(mainGroup);
    if (_userAccountService && _userAccountService->IsLoggedIn()) {
        if (mainGroup) {
            mainGroup->SetAlpha(1);
            mainGroup->GetSceneObject()->SetActive(true);
        }
    } else {
        GoToState(TabAccountState::LoginRegister);
    }
    Initialize().Forget();
}

engine::CanvasGroup* TabAccount::CurrentScreen() const { return _pageStack.Current(); }

engine::CanvasGroup* TabAccount::PreviousScreen() const { return _pageStack.Previous(); }

void TabAccount::GoToState(TabAccountState state)
{
    // Awake may have run before the screens were linked, as AccountTabLayout adds this component
    // first. The table is then still empty and is filled on first use.
    if (_stateToTab.empty()) FillStateToTab();
    if (auto it = _stateToTab.find(state); it != _stateToTab.end()) GoTo(it->second.Get());
}

void TabAccount::GoTo(engine::CanvasGroup* target)
{
    if (!target) return;
    // Read before the push, while the page being left is still the current one.
    if (auto* current = CurrentScreen()) engine::Log::Info("[TabAccount] hide " + current->GetSceneObject()->Name());
    engine::Log::Info("[TabAccount] show " + target->GetSceneObject()->Name());
    _pageStack.Push(target);
}

void TabAccount::HideAllAndGoTo(engine::CanvasGroup* target) { _pageStack.ReplaceAll(target); }

void TabAccount::Back() { _pageStack.Back(); }

void TabAccount::ShowTab(engine::CanvasGroup* group) { TabFades::ShowTab(group); }

void TabAccount::HideTab(engine::CanvasGroup* group) { TabFades::HideTab(group); }

engine::Task<> TabAccount::Initialize()
{
    // Called on each opening of the tab, but one load runs at a time: the status is tested and set
    // with no wait between, so a second call returns here while a load is running or done.
    // Maintenance and "Cancel" set it back, and the next opening tries again.
    if (_initializationStatus != InitializationStatus::NotInitialized) co_return;
    _initializationStatus = InitializationStatus::Initializing;
    engine::Ref<TabAccount> self(this);
    auto account = _userAccountService;
    auto api = _apiDevicesService;
    auto maintenance = _maintenanceMode;
    // Signed out, the list waits for the sign-in made on the tab.
    while (!account || AccountReplies::IsBlank(account->AuthToken().value_or(""))) {
        co_await engine::Tasks::NextFrame();
        if (!self) co_return;
    }
    if (auto* cover = _blockerLoading.Get()) cover->SetActive(true);
    ApiResult<std::vector<Device>> result;
    if (api) result = co_await api->GetDevices();
    // One round per answer: success, maintenance and "Cancel" leave the loop, while "Retry"
    // fetches a new result at its end.
    for (;;) {
        auto* tab = self.Get();
        if (!tab) co_return;
        if (result.success && result.response) {
            // The cover is taken off only on success, so it stays up while a failure is shown and
            // retried.
            if (auto* cover = tab->_blockerLoading.Get()) cover->SetActive(false);
            tab->ShowDevices(result.response->data.value_or(std::vector<Device>{}));
            tab->_initializationStatus = InitializationStatus::Initialized;
            co_return;
        }
        // The failure is shown only while the tab is on view.
        while (self && !self->GetSceneObject()->ActiveInHierarchy()) co_await engine::Tasks::Delay(0.001f);
        if (!self) co_return;
        if (result.response && result.response->status == ErrorCodes::ServiceDownForMaintenance) {
            self->_initializationStatus = InitializationStatus::NotInitialized;
            if (maintenance) maintenance->AddEnableRequest(s_maintenanceTag);
            co_return;
        }
        // No answer gives the general text; an answer gives the server's own, which is empty if it
        // sent none.
        std::string message = NativeDialogUtils::s_unexpectedError;
        if (result.response) message = result.response->error.value_or("");
        auto question = NativeDialogUtils::ShowDialogAsync("Error", message, "Retry", "Cancel");
        const bool retry = co_await question;
        if (!self) co_return;
        if (!retry) {
            // Set back before the click, which may close the tab at once; the next opening then
            // loads again.
            self->_initializationStatus = InitializationStatus::NotInitialized;
            if (auto* leave = self->_toAboutUsButton.Get()) leave->OnClick().Invoke();
            co_return;
        }
        co_await engine::Tasks::Delay(1.0f);
        if (!self) co_return;
        // Logged before the next line clears the failed result.
        engine::Log::Error("TabAccount: retry GetDevices. " + DescribeResult(result));
        result = {};
        if (api) result = co_await api->GetDevices();
    }
}

// Success and answer appear twice in the log line. A failed request without an answer gives
// "responce:(False, null), Item1:False Item2:null".
std::string TabAccount::DescribeResult(const ApiResult<std::vector<Device>>& result)
{
    std::string answer = "null";
    if (result.response)
        answer = "status " + std::to_string(result.response->status) + " error '" + result.response->error.value_or("") + "'";
    const std::string success = result.success ? "True" : "False";
    return "responce:(" + success + ", " + answer + "), Item1:" + success + " Item2:" + answer;
}

// Appends to `_listDevicesUIItems` without clearing it, so a second call would show the devices
// twice. Initialize calls it once, as its status then bars another load.
void TabAccount::ShowDevices(const std::vector<Device>& devices)
{
    auto* blueprint = deviceBlueprint.Get();
    auto* container = devicesConteiner.Get();
    if (!blueprint || !container) return;
    const auto thisDevice = engine::SystemInfo::DeviceUniqueIdentifier();
    for (const auto& device : devices) {
        auto* row = engine::Instantiate(blueprint, container);
        if (!row) continue;
        _listDevicesUIItems.emplace_back(row);
        row->Device = device;
        if (auto* label = row->name.Get()) label->SetText(device.name.value_or(""));
        const auto uuid = device.uuid.value_or("");
        if (auto* button = row->buttonDelete.Get()) {
            // The device in use shows no delete button, so it can't be disconnected from its own
            // list.
            button->GetSceneObject()->SetActive(uuid != thisDevice);
            // Captures a copy of the id, since `devices` may be gone by the time the button is
            // pressed.
            button->OnClick().AddListener([this, uuid] { OnDelete(uuid); });
        }
        if (auto* label = row->lastActiveAt.Get()) label->SetText(UtilsDate::UnixToDate(device.lastActiveAt, s_lastActiveFormat));
        row->GetSceneObject()->SetActive(true);
    }
    // Places the new rows now instead of at the next layout pass; horizontal goes before vertical,
    // as heights may depend on widths.
    if (auto* layout = container->GetSceneObject()->GetComponent<engine::LayoutGroup>()) {
        layout->CalculateLayoutInputHorizontal();
        layout->CalculateLayoutInputVertical();
        layout->SetLayoutHorizontal();
        layout->SetLayoutVertical();
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(container)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void TabAccount::OnDelete(std::string uuid) { DeleteDevice(std::move(uuid)).Forget(); }

engine::Task<> TabAccount::DeleteDevice(std::string uuid)
{
    if (!_internetManager || !_internetManager->IsInternetWorking()) {
        NativeDialogUtils::ShowNoInternetDialog(nullptr);
        co_return;
    }
    // Stands in the question when no row has this id.
    std::string name = "this device";
    for (const auto& ref : _listDevicesUIItems)
        if (auto* row = ref.Get(); row && row->Device.uuid.value_or("") == uuid) {
            name = row->Device.name.value_or("");
            break;
        }
    engine::Ref<TabAccount> self(this);
    auto api = _apiDevicesService;
    auto maintenance = _maintenanceMode;
    auto blocker = _screenBlocker;
    auto question = NativeDialogUtils::ShowDialogAsync("Warning", "Are you sure you want to disconnect " + name + "?", "Yes", "No");
    const bool yes = co_await question;
    if (!yes || !api) co_return;
    ApiResult<std::string> result;
    try {
        // Blocks the screen for the request alone: the scope ends before a failure is reported or
        // the rows change. A throw is logged without a dialog, and the row stays.
        ScreenBlockRequest block(blocker, s_deleteBlockTag);
        result = co_await api->Delete(uuid);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TabAccount: device not disconnected: ") + e.what());
        co_return;
    }
    auto* tab = self.Get();
    if (!tab) co_return;
    if (!result.success) {
        AccountReplies::ReportFailure(result, maintenance, s_maintenanceTag, {.credentialMessage = false, .errorTitle = true});
        co_return;
    }
    auto& rows = tab->_listDevicesUIItems;
    // Objects are destroyed while the list still points to them; the list is pruned afterwards.
    // That second pass also drops entries whose row is already gone, so it works whether or not a
    // destroyed row still resolves.
    for (auto& ref : rows)
        if (auto* row = ref.Get(); row && row->Device.uuid.value_or("") == uuid) engine::Object::Destroy(row->GetSceneObject());
    std::erase_if(rows, [&](const engine::Ref<Login::UIViewDevice>& ref) {
        auto* row = ref.Get();
        return !row || row->Device.uuid.value_or("") == uuid;
    });
}

} // namespace Velmora::Parents
