/*
 * Runs the form for changing or deleting an existing child. TabProfiles sets UserProfile before
 * opening the screen; OnEnable copies its details into the controls, and OnDisable clears them.
 * Saving checks the entries, blocks the screen during the update and then goes back even if the
 * update failed. Deleting needs a connection and a confirmation, and goes back only when it
 * succeeded. Both are coroutines that look the screen up again after waiting.
 */
#include "shell/parents/profiles/TabProfilesEdit.h"

#include "shell/accounts/IApiProfileService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "engine/ui/InputField.h"
#include "shell/parents/profiles/ProfileForm.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/rest/RestLogMasking.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Velmora::Parents {

using Native::NativeDialogUtils;

void TabProfilesEdit::Inject(engine::di::Container& container)
{
    _avatarDatabase = container.TryResolve<AvatarDatabase>();
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _apiProfileService = container.TryResolve<IApiProfileService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
}

void TabProfilesEdit::Start()
{
    // Captured separately, so the back button does not depend on this screen's own fields.
    engine::Ref<TabProfiles> tab = _tabProfiles;
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([tab] {
        if (auto* t = tab.Get()) t->Back();
    });
    if (auto* b = _buttonSave.Get()) b->OnClick().AddListener(this, &TabProfilesEdit::OnSave);
    if (auto* b = _buttonChangeAvatar.Get()) b->OnClick().AddListener(this, &TabProfilesEdit::OnChangeAvatar);
    if (auto* b = _buttonDelete.Get()) b->OnClick().AddListener(this, &TabProfilesEdit::OnDelete);
}

void TabProfilesEdit::OnEnable()
{
    // Without a child, or where a value is not set, the field starts empty.
    ProfileForm::SetTextOf(_nameInput.Get(), UserProfile ? UserProfile->name.value_or("") : "");
    ProfileForm::SetTextOf(_dateInput.Get(), UserProfile ? UserProfile->birthdate.value_or("") : "");
    // OnDisable clears this name, so one found here was set since and wins over the stored avatar.
    // Otherwise the child's own avatar is looked up, or an empty one is used when the database or
    // the child is missing.
    if (avatarData.name.empty())
        SetAvatar(_avatarDatabase && UserProfile ? _avatarDatabase->GetAvatar(UserProfile->avatar.value_or(""))
                                                 : AvatarData{});
    else
        SetAvatar(avatarData);
    // Deletion is offered only while more than one child exists, so the last one cannot be removed
    // from here. Without the service the button is hidden as well.
    if (auto* b = _buttonDelete.Get())
        b->GetSceneObject()->SetActive(_userProfilesService && _userProfilesService->Profiles().size() > 1);
}

void TabProfilesEdit::OnDisable()
{
    ProfileForm::SetTextOf(_nameInput.Get(), "");
    ProfileForm::SetTextOf(_dateInput.Get(), "");
    // Clearing the name is enough to make the next opening load that child's own avatar; otherwise
    // this one would carry over to another child.
    avatarData.name.clear();
}

void TabProfilesEdit::Reset() { GetSceneObject()->SetActive(false); }

void TabProfilesEdit::SetAvatar(const AvatarData& data)
{
    avatarData = data;
    if (auto* image = avatarImage.Get()) image->SetSprite(avatarData.rectangle);
}

void TabProfilesEdit::OnChangeAvatar()
{
    if (auto* tab = _tabProfiles.Get()) tab->OnChangeAvatar();
}

void TabProfilesEdit::OnDatePicker()
{
    // Looked up when the picker answers, since the screen may have gone by then.
    engine::Ref<TabProfilesEdit> self(this);
    ProfileForm::PickDate([self](const engine::Date& date) {
        auto* screen = self.Get();
        if (!screen) return;
        const auto text = ProfileForm::FormatDate(date);
        ProfileForm::SetTextOf(screen->_dateInput.Get(), text);
        screen->_birthdayDate = date;
        // Logs the masking text in place of the date, so a child's birth date stays out of the
        // log.
        engine::Log::Info(std::string("[TabProfilesEdit] birth date picked: ") + Rest::RestLogMasking::Stripped);
    });
}

bool TabProfilesEdit::ValidateFields() const
{
    // Unlike creation, this does not ask for an avatar, so a child without one can still be saved.
    return _nameInput && _dateInput && !ProfileForm::IsBlank(ProfileForm::TextOf(_nameInput.Get())) &&
           !ProfileForm::IsBlank(ProfileForm::TextOf(_dateInput.Get()));
}

// True means the name is taken and the dialog has been opened. The child's own name is let through
// first, without regard to case: "Anna" may become "ANNA", which would otherwise match its own
// entry in the list.
bool TabProfilesEdit::CheckName() const
{
    const auto typed = ProfileForm::Lowered(ProfileForm::TextOf(_nameInput.Get()));
    if (UserProfile && typed == ProfileForm::Lowered(UserProfile->name.value_or(""))) return false;
    if (!_userProfilesService) return false;
    for (const auto& profile : _userProfilesService->Profiles())
        if (ProfileForm::Lowered(profile->name.value_or("")) == typed) {
            ProfileForm::RefuseDuplicate();
            return true;
        }
    return false;
}

void TabProfilesEdit::OnSave() { SaveRoutine().Forget(); }

engine::Task<> TabProfilesEdit::SaveRoutine()
{
    engine::Ref<TabProfilesEdit> self(this);
    engine::Ref<engine::Button> save = _buttonSave;
    // Keeps a second press from starting another save during the waits below.
    if (auto* b = save.Get()) b->SetInteractable(false);
    if (!ValidateFields()) {
        // The button comes back when the dialog closes, so this path does not enable it.
        co_await ProfileForm::RefuseFields(save.Get());
        co_return;
    }
    if (CheckName()) {
        if (auto* b = save.Get()) b->SetInteractable(true);
        co_return;
    }
    // Held locally because both are needed across the wait, when this screen may already be gone.
    auto blocker = _screenBlocker;
    auto profiles = _userProfilesService;
    if (blocker) blocker->AddShowRequest(s_saveTag);
    try {
        // The service reports its own failures.
        if (profiles && UserProfile)
            co_await profiles->UpdateProfileAsync(UserProfile->uuid.value_or(""), ProfileForm::TextOf(_nameInput.Get()),
                                                  ProfileForm::TextOf(_dateInput.Get()), avatarData.name);
    } catch (const std::exception& e) {
        // The error is only logged, so the steps below still lift the blocker and leave the
        // screen.
        engine::Log::Error(std::string("Profile not updated: ") + e.what());
    }
    if (blocker) blocker->RemoveShowRequest(s_saveTag);
    // OnEnable does not enable this button, so it must happen here, or the next opening would show
    // a Save that cannot be pressed.
    if (auto* b = save.Get()) b->SetInteractable(true);
    if (auto* screen = self.Get())
        if (auto* tab = screen->_tabProfiles.Get()) tab->Back();
}

void TabProfilesEdit::OnDelete() { DeleteRoutine().Forget(); }

engine::Task<> TabProfilesEdit::DeleteRoutine()
{
    engine::Ref<TabProfilesEdit> self(this);
    // A missing manager counts as no connection.
    if (!_internetManager || !_internetManager->IsInternetWorking()) {
        co_await NativeDialogUtils::ShowNoInternetDialogAsync();
        co_return;
    }
    const bool yes = co_await NativeDialogUtils::ShowDialogAsync("Warning", s_deleteQuestion, "Yes", "No");
    // The question can stay open for long, so the screen and its child are read only after the
    // answer.
    auto* screen = self.Get();
    if (!yes || !screen || !screen->UserProfile) co_return;
    auto blocker = screen->_screenBlocker;
    auto profiles = screen->_userProfilesService;
    // Copied as a value, so the request does not depend on the profile object, which may change
    // during the deletion.
    const auto uuid = screen->UserProfile->uuid.value_or("");
    if (blocker) blocker->AddShowRequest(s_deleteTag);
    // Stays false when the service is missing or throws, so those cases keep the screen open too.
    bool deleted = false;
    try {
        if (profiles) deleted = co_await profiles->DeleteProfileAsync(uuid);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Profile not deleted: ") + e.what());
    }
    // Lifted before the result is looked at, so a refused deletion does not leave the screen
    // blocked.
    if (blocker) blocker->RemoveShowRequest(s_deleteTag);
    // A refused deletion keeps the screen open; the service has said why.
    if (!deleted) co_return;
    // Looked up anew, as the pointer taken before the deletion may no longer be valid.
    if (auto* again = self.Get())
        if (auto* tab = again->_tabProfiles.Get()) tab->Back();
}

} // namespace Velmora::Parents
