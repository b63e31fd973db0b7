/*
 * Moves between the screens of the profiles tab by way of _pageStack, which holds their canvas
 * groups with the list screen's at the bottom. Enabling the tab resets the screens and starts
 * again from the list. The handlers for adding, editing and choosing an avatar first write what
 * the target screen needs into its public fields, then push it with GoTo; Back returns to the
 * screen before.
 */
#include "shell/parents/profiles/TabProfiles.h"

#include "shell/catalogue/AvatarDatabase.h"
#include "shell/parents/TabFades.h"
#include "shell/parents/profiles/TabProfilesCreate.h"
#include "shell/parents/profiles/TabProfilesEdit.h"
#include "shell/parents/profiles/TabProfilesMain.h"
#include "shell/parents/profiles/TabProfilesSelectAvatar.h"
#include "shell/parents/profiles/UIViewUser.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Parents {

void TabProfiles::Inject(engine::di::Container& container) { _avatarDatabase = container.TryResolve<AvatarDatabase>(); }

void TabProfiles::OnEnable()
{
    if (auto* s = _main.Get()) s->Reset();
    if (auto* s = _selectAvatar.Get()) s->Reset();
    if (auto* s = _editProfile.Get()) s->Reset();
    if (auto* s = _createProfile.Get()) s->Reset();
    auto* main = _main.Get();
    auto* group = main ? main->canvasGroup.Get() : nullptr;
    _pageStack.Restart(group);
    // The list appears at full alpha at once, whatever value a fade last left there.
    if (group) group->SetAlpha(1);
    // Activated after the resets, so that none of them can hide the list again.
    if (main) main->GetSceneObject()->SetActive(true);
}

engine::CanvasGroup* TabProfiles::CurrentScreen() const { return _pageStack.Current(); }

engine::CanvasGroup* TabProfiles::PreviousScreen() const { return _pageStack.Previous(); }

void TabProfiles::GoTo(engine::CanvasGroup* target)
{
    // An active target is already showing, so a repeated press does not push it twice.
    if (!target || target->GetSceneObject()->ActiveSelf()) return;
    _pageStack.Push(target);
}

void TabProfiles::Back() { _pageStack.Back(); }

void TabProfiles::ShowTab(engine::CanvasGroup* group) { TabFades::ShowTab(group); }

void TabProfiles::HideTab(engine::CanvasGroup* group) { TabFades::HideTab(group); }

void TabProfiles::OnAddProfile()
{
    auto* create = _createProfile.Get();
    if (!create) return;
    // Empties the fields left from the last child and deactivates the screen, without which GoTo
    // would ignore it.
    create->Reset();
    GoTo(create->canvasGroup.Get());
}

void TabProfiles::OnEditProfile(UIViewUser* item)
{
    auto* edit = _editProfile.Get();
    if (!edit || !item) return;
    // Set before GoTo, since the editing screen fills its fields from UserProfile as it is
    // enabled.
    edit->UserProfile = item->UserProfile;
    GoTo(edit->canvasGroup.Get());
}

void TabProfiles::OnChangeAvatar()
{
    auto* avatarScreen = _selectAvatar.Get();
    if (!avatarScreen) return;
    auto* current = CurrentScreen();
    auto* edit = _editProfile.Get();
    auto* create = _createProfile.Get();
    if (edit && current == edit->canvasGroup.Get()) {
        // The avatar now shown on the editing screen comes first, even if not saved yet; then the
        // stored one; then an empty name.
        const auto& chosen = edit->avatarData.name;
        avatarScreen->_selectNameAvatar =
            !chosen.empty() ? chosen : (edit->UserProfile ? edit->UserProfile->avatar.value_or("") : "");
    } else if (create && current == create->canvasGroup.Get()) {
        // A new child starts from the first avatar of the catalogue, or from an empty name if
        // there is none. size_t(0) asks for it by position, not by name.
        avatarScreen->_selectNameAvatar =
            _avatarDatabase && !_avatarDatabase->avatars.empty() ? _avatarDatabase->GetAvatar(size_t(0)).name : "";
    }
    GoTo(avatarScreen->canvasGroup.Get());
}

} // namespace Velmora::Parents
