/*
 * Declares the screen that edits one profile, held in UserProfile next to an avatar record and a
 * birth date. Services arrive through Inject as shared pointers, while the scene objects are Refs
 * listed in Fields. Saving and deleting each pair a plain handler with a coroutine. The avatar
 * choice screen hands its result over through SetAvatar.
 */
#pragma once
#include "shell/accounts/Profile.h"
#include "shell/catalogue/AvatarData.h"
#include "shell/parents/profiles/ProfileForm.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/platform/Date.h"

#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class Image;
} // namespace engine

namespace Velmora {
class AvatarDatabase;
class IApiProfileService;
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
class IUserProfilesService;
} // namespace Velmora

namespace Velmora::Parents {

class TabProfiles;

// A child's name, birth date and avatar changed, or the child deleted (never the last one).
class TabProfilesEdit : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* s_saveTag = "TabProfilesEdit.OnSave";
    static constexpr const char* s_deleteTag = "TabProfilesEdit.OnDelete";
    static constexpr const char* s_deleteQuestion = "Are you sure you want to delete your profile?";

    // Shared ownership keeps the record alive while this screen holds it, even if the profile list
    // drops it; a change written through this pointer is seen by every other holder.
    std::shared_ptr<Profile> UserProfile;
    // Also identifies the screen: the avatar choice compares this pointer with the previous screen
    // to decide whether the edit screen receives the avatar.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSave;
    engine::Ref<engine::Button> _buttonChangeAvatar;
    engine::Ref<engine::Button> _buttonDelete;
    engine::Ref<TabProfiles> _tabProfiles;
    engine::Ref<ProfileInput> _nameInput;
    engine::Ref<ProfileInput> _dateInput;
    AvatarData avatarData;
    engine::Date _birthdayDate;

    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IApiProfileService> _apiProfileService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;

    void Inject(engine::di::Container& container) override;
    void Reset();
    void SetAvatar(const AvatarData& data);
    void OnChangeAvatar();
    void OnDatePicker();
    void OnSave();
    engine::Task<> SaveRoutine();
    void OnDelete();
    engine::Task<> DeleteRoutine();
    bool ValidateFields() const;
    bool CheckName() const;

    const char* TypeName() const override { return "TabProfilesEdit"; }
    // Visits the nine scene references by name. The record, the avatar data, the birth date and
    // the injected services are left out, so a visitor does not see them.
    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup)("avatarImage", avatarImage)("_buttonBack", _buttonBack)("_buttonSave", _buttonSave)(
            "_buttonChangeAvatar", _buttonChangeAvatar)("_buttonDelete", _buttonDelete)("_tabProfiles", _tabProfiles)(
            "_nameInput", _nameInput)("_dateInput", _dateInput);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora::Parents
