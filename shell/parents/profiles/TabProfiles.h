/*
 * Declares the controller that the profiles tab's screens navigate through. It refers to the four
 * screens, and they call back into it to open another screen or to return. The screens are only
 * forward declared, so code that reaches into one through these references includes that screen's
 * header itself.
 */
#pragma once
#include "shell/parents/ScreenHistory.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
}

namespace Velmora {
class AvatarDatabase;
}

namespace Velmora::Parents {

class TabProfilesCreate;
class TabProfilesEdit;
class TabProfilesMain;
class TabProfilesSelectAvatar;
class UIViewUser;

// The profiles tab: the list screen and, on a small stack of cross-fading screens above it,
// profile creation, editing and the avatar choice.
class TabProfiles : public engine::Behaviour, public engine::di::IInjectable {
public:
    // Holds canvas groups, not screen components; GoTo adds to it, Back steps back, and OnEnable
    // restarts it.
    ScreenHistory _pageStack;
    engine::Ref<TabProfilesMain> _main;
    engine::Ref<TabProfilesCreate> _createProfile;
    engine::Ref<TabProfilesSelectAvatar> _selectAvatar;
    engine::Ref<TabProfilesEdit> _editProfile;
    // May be null; OnChangeAvatar uses it to find the first avatar for a new child.
    std::shared_ptr<AvatarDatabase> _avatarDatabase;

    void Inject(engine::di::Container& container) override;

    engine::CanvasGroup* CurrentScreen() const;
    engine::CanvasGroup* PreviousScreen() const;
    // Ignores a null target and one that is already active.
    void GoTo(engine::CanvasGroup* target);
    void Back();
    void ShowTab(engine::CanvasGroup* group);
    void HideTab(engine::CanvasGroup* group);
    void OnAddProfile();
    void OnEditProfile(UIViewUser* item);
    void OnChangeAvatar();
    void Reset() {}

    const char* TypeName() const override { return "TabProfiles"; }
    template <class V>
    void Fields(V& v)
    {
        // Lists just the screen references; the history and the avatar database are set at run
        // time.
        v("_main", _main)("_createProfile", _createProfile)("_selectAvatar", _selectAvatar)("_editProfile", _editProfile);
    }

protected:
    void OnEnable() override;
};

} // namespace Velmora::Parents
