/*
 * Fills the drop-down of children, keeps it in step with the stored selection and switches the
 * profile when another option is chosen. A switch selects the profile, remembers it and, for a
 * signed-in account, loads the remote data; if that load fails, the earlier profile is normally
 * put back. The second class guards the opening of the list with the parental gate. The coroutines
 * can outlive their object, so after a wait they reach it through a Ref that they check again.
 */
#include "shell/parents/profiles/UIListProfiles.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/parents/profiles/RememberedSelection.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/games/IGameLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/userdata/UserProfilesService.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Dropdown.h"

namespace Velmora::Parents {

using Native::NativeDialogUtils;

void UIListProfiles::Inject(engine::di::Container& container)
{
    // Services are resolved with TryResolve and tested before use, so a missing one turns off its
    // own step instead of crashing the screen.
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _avatarDatabase = container.TryResolve<AvatarDatabase>();
    _localStorageService = container.TryResolve<ILocalStorageService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _userAccountService = container.TryResolve<IUserAccountService>();
}

void UIListProfiles::Start() { Fill().Forget(); }

engine::Task<> UIListProfiles::Fill()
{
    // Start drops the task, so the object may be gone when a wait ends; `self` then gives null.
    engine::Ref<UIListProfiles> self(this);
    auto* dropdown = _dropdownUsers.Get();
    if (!dropdown || !_userProfilesService) co_return;
    dropdown->ClearOptions();
    _optionUuids.clear();
    std::vector<engine::Dropdown::OptionData> options;
    for (const auto& profile : _userProfilesService->Profiles()) {
        engine::Dropdown::OptionData option;
        option.text = profile->name.value_or("");
        if (_avatarDatabase) option.image = _avatarDatabase->GetAvatar(profile->avatar.value_or(""), AvatarTypes::CircleMin);
        options.push_back(std::move(option));
        // Pushed once per option, even for a profile without a uuid (as an empty string), so that
        // index i means the same child in both lists.
        _optionUuids.push_back(profile->uuid.value_or(""));
    }
    dropdown->AddOptions(options);
    co_await SelectActiveProfileOption(false);
    // Added after the first selection: SetValue notifies, and with the listener already in place,
    // filling the list would start a profile switch.
    if (auto* list = self.Get())
        if (auto* d = list->_dropdownUsers.Get()) d->OnValueChanged().AddListener(list, &UIListProfiles::OnDropdownUserValueChanged);
}

engine::Task<> UIListProfiles::SelectActiveProfileOption(bool withoutNotify)
{
    engine::Ref<UIListProfiles> self(this);
    auto storage = _localStorageService;
    if (!storage) co_return;
    const auto uuid = co_await storage->GetItem<std::string>(UserProfilesService::SelectedProfileKey);
    auto* list = self.Get();
    // An empty stored uuid must stop here, or it would match a profile that has no uuid.
    if (!list || uuid.empty()) co_return;
    auto* dropdown = list->_dropdownUsers.Get();
    if (!dropdown) co_return;
    for (size_t i = 0; i < list->_optionUuids.size(); ++i) {
        if (list->_optionUuids[i] != uuid) continue;
        // Callers pass true once the listener is attached, since a notifying change would run
        // ChangeProfile again.
        if (withoutNotify)
            dropdown->SetValueWithoutNotify(int(i));
        else
            dropdown->SetValue(int(i));
        co_return;
    }
}

std::shared_ptr<Profile> UIListProfiles::GetSelectProfile() const
{
    auto* dropdown = _dropdownUsers.Get();
    if (!dropdown || !_userProfilesService) return nullptr;
    // A negative value becomes a huge size_t, so the range check below rejects it too.
    const auto index = size_t(dropdown->Value());
    if (index >= _optionUuids.size()) return nullptr;
    // Searched by uuid in the current profiles, so a list that changed since Fill yields the right
    // child or null, not a neighbour.
    for (const auto& profile : _userProfilesService->Profiles())
        if (profile->uuid.value_or("") == _optionUuids[index]) return profile;
    return nullptr;
}

void UIListProfiles::OnDropdownUserValueChanged(int value) { ChangeProfile(value).Forget(); }

// The option index is ignored; GetSelectProfile reads the drop-down itself. The services are
// copied to locals so that the steps after a wait work without the object.
engine::Task<> UIListProfiles::ChangeProfile(int)
{
    engine::Ref<UIListProfiles> self(this);
    auto profiles = _userProfilesService;
    auto storage = _localStorageService;
    auto blocker = _screenBlocker;
    auto maintenance = _maintenanceMode;
    auto save = _saveUserData;
    auto account = _userAccountService;
    if (!_internetManager || !_internetManager->IsInternetWorking()) {
        co_await NativeDialogUtils::ShowNoInternetDialogAsync();
        // Nothing has been switched yet, so just the drop-down goes back to the stored child.
        if (auto* list = self.Get()) co_await list->SelectActiveProfileOption(true);
        co_return;
    }
    if (!profiles) co_return;
    if (blocker) blocker->AddShowRequest(s_blockTag);
    try {
        // Taken before SelectProfile, as it is what a failed load returns to.
        const auto previous = profiles->Current();
        // Uses the object directly, which holds because this path has not waited yet.
        if (auto chosen = GetSelectProfile()) profiles->SelectProfile(chosen->uuid.value_or(""));
        // Asks the service at each call: the first use gives the new child, the one after a failed
        // load gives the restored child.
        auto currentUuid = [&] { return profiles->Current() ? profiles->Current()->uuid.value_or("") : std::string(); };
        co_await RememberSelection(storage, profiles, currentUuid());
        if (account && account->IsLoggedIn() && save) {
            auto reload = co_await save->LoadRemote(false);
            if (!reload.first) {
                const auto error = reload.second.value_or("");
                // This code asks for maintenance mode and leaves the new selection in place; other
                // errors show their text and undo the switch.
                if (error == "5030") {
                    if (maintenance) maintenance->AddEnableRequest(s_maintenanceTag);
                } else {
                    co_await NativeDialogUtils::ShowDialogAsync("", error, NativeDialogUtils::s_OK);
                    if (previous) profiles->SelectProfile(previous->uuid.value_or(""));
                    co_await RememberSelection(storage, profiles, currentUuid());
                    // Loads again for the restored profile; the result is not examined, so a
                    // second failure shows no further dialog.
                    auto again = save->LoadRemote(false);
                    co_await again;
                    // Silent, so that putting the option back does not start another switch.
                    if (auto* list = self.Get()) co_await list->SelectActiveProfileOption(true);
                }
            }
        }
    } catch (const std::exception& e) {
        // Caught here so that control still reaches the removal of the blocker's request below.
        engine::Log::Error(std::string("Profile not switched: ") + e.what());
    }
    if (blocker) blocker->RemoveShowRequest(s_blockTag);
}

void DropDownProfileController::Inject(engine::di::Container& container)
{
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _gameLoader = container.TryResolve<IGameLoader>();
}

void DropDownProfileController::Start()
{
    _clickSound = engine::AudioResources::Load(ClickResource);
    // With one profile or none, or without the service, the opener hides itself.
    GetSceneObject()->SetActive(_userProfilesService && _userProfilesService->Profiles().size() > 1);
}

void DropDownProfileController::OnClickDropdownUser()
{
    using namespace KernUtils::SoundManager::Audio;
    // Comes before the gate, so the loading stays cancelled even when the gate is not passed.
    if (_gameLoader) _gameLoader->CancelLoading();
    if (_clickSound) SoundEffect::PlaySound(AudioManager::audioController.get(), _clickSound, 1.0f, false);
    auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    if (!gate) {
        engine::Log::Error("DropDownProfileController: no parental gate");
        return;
    }
    // The gate keeps these callbacks while the adult answers; the Ref lets them do nothing if the
    // opener has gone by then.
    engine::Ref<DropDownProfileController> self(this);
    gate->Show(
        [self] {
            if (auto* opener = self.Get())
                if (auto* dropdown = opener->_dropdownUsers.Get()) dropdown->Show();
        },
        [self] {
            if (auto* opener = self.Get()) opener->OnParentalGateFailed();
        },
        true);
}

} // namespace Velmora::Parents
