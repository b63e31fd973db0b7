/*
 * Runs the form for a new child. Opening it makes Save usable again and picks an avatar if none is
 * set. Saving checks the fields, then looks for another child of the same name, and then has the
 * profiles service create the child while the screen is blocked. Success goes back through
 * TabProfiles; failure shows a dialog and gives Save back. The save routine may outlast the
 * screen, so it works with Refs and its own copies of the services.
 */
#include "shell/parents/profiles/TabProfilesCreate.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "engine/ui/InputField.h"
#include "shell/parents/profiles/ProfileForm.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Velmora::Parents {

using Native::NativeDialogUtils;

void TabProfilesCreate::Inject(engine::di::Container& container)
{
    // A service the container lacks leaves its pointer null, so the methods below test a pointer
    // before using it.
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _avatarDatabase = container.TryResolve<AvatarDatabase>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
    _saveUserData = container.TryResolve<SaveUserData>();
}

void TabProfilesCreate::Start()
{
    // The listener captures the tab itself, so going back does not reach through this screen.
    engine::Ref<TabProfiles> tab = _tabProfiles;
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([tab] {
        if (auto* t = tab.Get()) t->Back();
    });
    if (auto* b = _buttonSave.Get()) b->OnClick().AddListener(this, &TabProfilesCreate::OnSave);
    if (auto* b = _buttonChangeAvatar.Get()) b->OnClick().AddListener(this, &TabProfilesCreate::OnChangeAvatar);
}

void TabProfilesCreate::OnEnable()
{
    // A successful save leaves the button disabled, so each opening has to enable it again.
    if (auto* b = _buttonSave.Get()) b->SetInteractable(true);
    // Only a blank avatar is replaced; one chosen earlier is kept.
    if (ProfileForm::IsBlank(_avatarData.name) && _avatarDatabase && !_avatarDatabase->avatars.empty())
        SetAvatar(_avatarDatabase->GetAvatar(size_t(0)));
}

void TabProfilesCreate::Reset()
{
    // Clears the two texts but not _avatarData, which carries over to the next opening.
    ProfileForm::SetTextOf(_nameInput.Get(), "");
    ProfileForm::SetTextOf(_dateInput.Get(), "");
    GetSceneObject()->SetActive(false);
}

void TabProfilesCreate::SetAvatar(const AvatarData& avatarData)
{
    _avatarData = avatarData;
    if (auto* image = avatarImage.Get()) image->SetSprite(_avatarData.rectangle);
}

void TabProfilesCreate::OnChangeAvatar()
{
    if (auto* tab = _tabProfiles.Get()) tab->OnChangeAvatar();
}

void TabProfilesCreate::OnDatePicker()
{
    // The picker can answer after the screen has gone; the callback then finds no screen and does
    // nothing.
    engine::Ref<TabProfilesCreate> self(this);
    ProfileForm::PickDate([self](const engine::Date& date) {
        auto* screen = self.Get();
        if (!screen) return;
        ProfileForm::SetTextOf(screen->_dateInput.Get(), ProfileForm::FormatDate(date));
        screen->_birthdayDate = date;
    });
}

bool TabProfilesCreate::ValidateFields() const
{
    // A name of spaces alone counts as missing. The avatar is required as well, so with an empty
    // catalogue and no choice made the form is refused.
    return _nameInput && !ProfileForm::IsBlank(ProfileForm::TextOf(_nameInput.Get())) && _dateInput &&
           !ProfileForm::IsBlank(ProfileForm::TextOf(_dateInput.Get())) && !ProfileForm::IsBlank(_avatarData.name);
}

// Compares without regard to case, so "anna" is refused when "Anna" exists. On a match it opens
// the dialog itself, so the caller only has to stop. Without a service there is nothing to compare
// with, and the name passes.
bool TabProfilesCreate::IsDuplicateName() const
{
    if (!_userProfilesService) return false;
    const auto typed = ProfileForm::Lowered(ProfileForm::TextOf(_nameInput.Get()));
    for (const auto& profile : _userProfilesService->Profiles())
        if (ProfileForm::Lowered(profile->name.value_or("")) == typed) {
            ProfileForm::RefuseDuplicate();
            return true;
        }
    return false;
}

void TabProfilesCreate::OnSave() { SaveRoutine().Forget(); }

engine::Task<> TabProfilesCreate::SaveRoutine()
{
    engine::Ref<TabProfilesCreate> self(this);
    engine::Ref<engine::Button> save = _buttonSave;
    // Disabled before the first wait, so a second press cannot start another save.
    if (auto* b = save.Get()) b->SetInteractable(false);
    if (!ValidateFields()) {
        // RefuseFields enables the button itself once its dialog is closed.
        co_await ProfileForm::RefuseFields(save.Get());
        co_return;
    }
    if (IsDuplicateName()) {
        // The duplicate dialog is not awaited, so the button has to be given back here.
        if (auto* b = save.Get()) b->SetInteractable(true);
        co_return;
    }
    // Local copies keep both services alive through the wait, even if the screen goes meanwhile.
    auto blocker = _screenBlocker;
    auto profiles = _userProfilesService;
    if (blocker) blocker->AddShowRequest(s_blockTag);
    bool created = false;
    try {
        if (profiles)
            created = co_await profiles->CreateProfileAsync(ProfileForm::TextOf(_nameInput.Get()),
                                                            ProfileForm::TextOf(_dateInput.Get()), _avatarData.name);
    } catch (const std::exception& e) {
        // Leaves created false, so the error dialog below follows. It cannot be shown right here,
        // as co_await is not allowed in a catch block.
        engine::Log::Error(std::string("Profile not created: ") + e.what());
    }
    // Comes before the check on the screen: returning first would leave the request standing and
    // the blocker up.
    if (blocker) blocker->RemoveShowRequest(s_blockTag);
    auto* screen = self.Get();
    if (!screen) co_return;
    if (created) {
        if (auto* tab = screen->_tabProfiles.Get()) tab->Back();
        co_return;
    }
    // Reached when the service refused, threw or was missing. The screen stays open with its
    // entries, ready for another try.
    co_await NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
    if (auto* b = save.Get()) b->SetInteractable(true);
}

} // namespace Velmora::Parents
