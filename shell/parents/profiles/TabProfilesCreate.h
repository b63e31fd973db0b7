/*
 * Declares the screen that collects a new child's details and saves them. The layout sets the
 * control references, Inject brings the services, and Start connects the buttons. OnEnable and
 * Reset prepare the form for each use, and OnSave starts the coroutine that validates and creates.
 */
#pragma once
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
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
class IUserProfilesService;
class SaveUserData;
} // namespace Velmora

namespace Velmora::Parents {

class TabProfiles;

// A new child: name, birth date and avatar; the avatar stays from one opening to the next.
class TabProfilesCreate : public engine::Behaviour, public engine::di::IInjectable {
public:
    // Marks this screen's request to the blocker; adding and removing must use the same tag.
    static constexpr const char* s_blockTag = "TabProfilesCreate.OnSave";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSave;
    engine::Ref<engine::Button> _buttonChangeAvatar;
    engine::Ref<TabProfiles> _tabProfiles;
    // Both inputs must be set, or ValidateFields refuses every save.
    engine::Ref<ProfileInput> _nameInput;
    engine::Ref<ProfileInput> _dateInput;
    // A blank name means no avatar has been chosen yet. Saving passes on the name; the picture is
    // for display.
    AvatarData _avatarData;
    // Set by the picker together with the date field's text; saving sends the text, not this
    // value.
    engine::Date _birthdayDate;

    // These come from Inject and may be null. Without the profiles service, a save ends in the
    // error dialog.
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<SaveUserData> _saveUserData;

    void Inject(engine::di::Container& container) override;
    void Reset();
    void SetAvatar(const AvatarData& avatarData);
    void OnChangeAvatar();
    void OnDatePicker();
    void OnSave();
    // OnSave starts it without waiting, so it has to report failures to the user itself.
    engine::Task<> SaveRoutine();
    bool ValidateFields() const;
    // Returning true means that the refusal dialog has already been opened.
    bool IsDuplicateName() const;

    const char* TypeName() const override { return "TabProfilesCreate"; }
    template <class V>
    void Fields(V& v)
    {
        // Names the references that the layout sets; services and entered data are not listed.
        v("canvasGroup", canvasGroup)("avatarImage", avatarImage)("_buttonBack", _buttonBack)("_buttonSave", _buttonSave)(
            "_buttonChangeAvatar", _buttonChangeAvatar)("_tabProfiles", _tabProfiles)("_nameInput", _nameInput)(
            "_dateInput", _dateInput);
    }

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Velmora::Parents
