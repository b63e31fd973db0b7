/*
 * Keeps the settings toggles in step with the services behind them. OnEnable refreshes the music
 * toggle and the visibility of the signed-in row, while Start attaches the listeners and loads the
 * remaining values. Music and theme changes are applied at once, but the newsletter switch goes
 * through UpdatePromotionalOffers, which asks the server and puts the toggle back if the change is
 * refused. ResetPromotionalToggle is shared by the start and those failure paths.
 */
#include "shell/parents/TabSettings.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/rest/RestApiService.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;
using KernUtils::SoundManager::Audio::BackgroundMusic;
using Native::NativeDialogUtils;

void TabSettings::Inject(engine::di::Container& container)
{
    _apiUserService = container.TryResolve<IApiUserService>();
    _restApiService = container.TryResolve<Rest::RestApiService>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
    _thematicService = container.TryResolve<IThemesService>();
    _userAccountService = container.TryResolve<IUserAccountService>();
}

bool TabSettings::SignedIn() const { return _userAccountService && _userAccountService->IsLoggedIn(); }

void TabSettings::OnEnable()
{
    // The toggle means "music on" and the player stores "muted", so the value is inverted here and
    // again in OnBgMusicChange.
    if (auto* toggle = _bgMusicToggle.Get()) toggle->SetIsOn(!BackgroundMusic::IsBackgroundMusicMuted());
    EnableLoggedInSettings(SignedIn());
}

void TabSettings::Start()
{
    if (auto* toggle = _bgMusicToggle.Get()) toggle->OnValueChanged().AddListener(this, &TabSettings::OnBgMusicChange);
    if (auto* button = _notificationsButton.Get()) button->OnClick().AddListener(this, &TabSettings::OnClickNotifications);
    const bool thematic = _thematicService && _thematicService->IsThematicsEnabled();
    if (auto* row = _christmasToggleParent.Get()) row->SetActive(thematic);
    // thematic is true only if the service exists, so the block may use the pointer without
    // another check.
    if (auto* toggle = _christmasMode.Get(); toggle && thematic) {
        toggle->OnValueChanged().AddListener(this, &TabSettings::ChengeAlternativeTheme);
        // Set silently, or showing the current mode would call ChengeAlternativeTheme as if the
        // user had switched it.
        toggle->SetIsOnWithoutNotify(_thematicService->IsModeActive());
    }
    if (auto* toggle = _getPromotionalOffersViaEmaillToggle.Get())
        toggle->OnValueChanged().AddListener(this, &TabSettings::OnGetPromotionalOffersViaEmaillToggle);
    ResetPromotionalToggle();
    // Tells OnDestroy that the listeners were attached; a tab destroyed before its Start has none
    // to remove.
    _wired = true;
    if (SignedIn()) WaitForRestClient().Forget();
}

void TabSettings::OnDestroy()
{
    if (!_wired) return;
    if (auto* toggle = _bgMusicToggle.Get()) toggle->OnValueChanged().RemoveListener(this, &TabSettings::OnBgMusicChange);
    if (auto* toggle = _christmasMode.Get()) toggle->OnValueChanged().RemoveListener(this, &TabSettings::ChengeAlternativeTheme);
    if (auto* toggle = _getPromotionalOffersViaEmaillToggle.Get())
        toggle->OnValueChanged().RemoveListener(this, &TabSettings::OnGetPromotionalOffersViaEmaillToggle);
}

// Checks once per frame until the REST service is ready, then takes the blocker away. The Ref in
// the loop condition also ends the wait when the tab is destroyed.
engine::Task<> TabSettings::WaitForRestClient()
{
    engine::Ref<TabSettings> self(this);
    while (self && !(self->_restApiService && self->_restApiService->IsReady())) co_await engine::Tasks::NextFrame();
    if (auto* tab = self.Get())
        if (auto* blocker = tab->_tabBlocker.Get()) blocker->SetActive(false);
}

void TabSettings::EnableLoggedInSettings(bool enable)
{
    // The whole row is switched, not just the toggle, so its label goes with it.
    if (auto* toggle = _getPromotionalOffersViaEmaillToggle.Get())
        if (auto* row = toggle->GetTransform()->Parent()) row->GetSceneObject()->SetActive(enable);
}

void TabSettings::OnBgMusicChange(bool value)
{
    AudioManager::Click();
    BackgroundMusic::MuteBackgroundMusic(!value);
}

void TabSettings::OnClickNotifications()
{
    AudioManager::Click();
    PelloMi::MyNativeBindings::OpenNotificationIntent();
}

void TabSettings::ChengeAlternativeTheme(bool enable)
{
    if (_thematicService) _thematicService->SetModeActive(enable);
}

void TabSettings::ResetPromotionalToggle()
{
    auto* toggle = _getPromotionalOffersViaEmaillToggle.Get();
    if (!toggle) return;
    // Must stay silent: a notification would start UpdatePromotionalOffers again, and undoing a
    // failed change would send another request. Without an account service the toggle shows off.
    toggle->SetIsOnWithoutNotify(_userAccountService && _userAccountService->UserSettings().emailNewsletterEnabled);
}

void TabSettings::OnGetPromotionalOffersViaEmaillToggle(bool value) { UpdatePromotionalOffers(value).Forget(); }

engine::Task<> TabSettings::UpdatePromotionalOffers(bool value)
{
    engine::Ref<TabSettings> self(this);
    // By now the toggle has already moved, so being offline has to move it back once the dialog
    // closes. This comes before the blocker goes up, so the early return leaves none behind.
    if (!_internetManager || !_internetManager->IsInternetWorking()) {
        co_await NativeDialogUtils::ShowNoInternetDialogAsync();
        if (auto* tab = self.Get()) tab->ResetPromotionalToggle();
        co_return;
    }
    if (auto* blocker = _tabBlocker.Get()) blocker->SetActive(true);
    AudioManager::Click();
    // The account's other settings go back to the server as they are: only the newsletter
    // changes.
    UserSettingsData settings = _userAccountService ? _userAccountService->UserSettings() : UserSettingsData{};
    settings.emailNewsletterEnabled = value;
    // Local copies, because the tab may be destroyed during the request; the maintenance step
    // below works without it.
    auto api = _apiUserService;
    auto maintenance = _maintenanceMode;
    ApiResult<std::string> result;
    if (api) result = co_await api->UpdateSettings(settings);
    auto* tab = self.Get();
    // Lowered as soon as the request ends and before the result is looked at, so success,
    // maintenance and errors all leave the tab unblocked.
    if (tab)
        if (auto* blocker = tab->_tabBlocker.Get()) blocker->SetActive(false);
    if (result.success) {
        engine::Log::Info("UPDATE USER SETTINGS");
        co_return;
    }
    // Maintenance is handed to its own service under this tab's tag and shows no error dialog
    // here.
    if (result.response && result.response->status == ErrorCodes::ServiceDownForMaintenance) {
        if (maintenance) maintenance->AddEnableRequest(s_maintenanceTag);
        co_return;
    }
    // With a response, the server's own error text is shown, or an empty message if it sent none.
    // Without one, the general unexpected-error dialog is used.
    if (result.response) {
        co_await NativeDialogUtils::ShowDialogAsync("Error", result.response->error.value_or(""), NativeDialogUtils::s_OK);
        engine::Log::Info("OK Button pressed");
    } else {
        co_await NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
    }
    // The dialogs wait for the user, so the tab is looked up once more before its toggle returns
    // to the account's value.
    if (auto* again = self.Get()) again->ResetPromotionalToggle();
}

} // namespace Velmora::Parents
