#pragma once
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Dropdown;
} // namespace engine

namespace Velmora {
class AvatarDatabase;
class IGameLoader;
class IInternetManager;
class ILocalStorageService;
class IMaintenanceMode;
class IScreenBlocker;
class IUserAccountService;
class IUserProfilesService;
class SaveUserData;
struct Profile;
} // namespace Velmora

namespace Velmora::Parents {

// The child switcher: a drop-down of the profiles with their small avatars. Options are
// matched to profiles by position, so two children of one name stay apart.
class UIListProfiles : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* s_blockTag = "UIListProfiles.OnDropdownUserValueChanged";
    static constexpr const char* s_maintenanceTag = "UIListProfiles";

    engine::Ref<engine::Dropdown> _dropdownUsers;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IUserAccountService> _userAccountService;

    void Inject(engine::di::Container& container) override;
    engine::Task<> SelectActiveProfileOption(bool withoutNotify);
    void OnDropdownUserValueChanged(int value);
    engine::Task<> ChangeProfile(int value);
    // The profile of the chosen option; none past the list.
    std::shared_ptr<Profile> GetSelectProfile() const;

    const char* TypeName() const override { return "UIListProfiles"; }
    template <class V>
    void Fields(V& v)
    {
        v("_dropdownUsers", _dropdownUsers);
    }

protected:
    void Start() override;

private:
    engine::Task<> Fill();
    // The uuid behind each option, in option order.
    std::vector<std::string> _optionUuids;
};

// The opener of the child switcher: shown with two or more profiles, it opens the list once
// an adult has solved the parental gate.
class DropDownProfileController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* ClickResource = "sfx/click";

    engine::Ref<engine::Dropdown> _dropdownUsers;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<engine::AudioClip> _clickSound;

    void Inject(engine::di::Container& container) override;
    void OnClickDropdownUser();
    void OnParentalGateFailed() {}

    const char* TypeName() const override { return "DropDownProfileController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_dropdownUsers", _dropdownUsers);
    }

protected:
    void Start() override;
};

} // namespace Velmora::Parents
