/*
 * Declares the avatar choice and the view of a single item. An item joins an avatar record with
 * its picture and toggle; the screen keeps Refs to the items it made and finds the chosen record
 * by comparing toggles.
 */
#pragma once
#include "shell/catalogue/AvatarData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Toggle;
class ToggleGroup;
class Transform;
} // namespace engine

namespace Velmora {
class AvatarDatabase;
}

namespace Velmora::Parents {

class TabProfiles;

// One avatar of the choice.
class UIViewAvatar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avatar;
    // Left out of Fields, because the screen's Start writes it into each copy made from the
    // blueprint.
    AvatarData avatarData;
    engine::Ref<engine::Toggle> toggle;

    const char* TypeName() const override { return "UIViewAvatar"; }
    template <class V>
    void Fields(V& v)
    {
        v("avatar", avatar)("toggle", toggle);
    }
};

// The avatar choice for the creation or the editing screen below it.
class TabProfilesSelectAvatar : public engine::Behaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSave;
    engine::Ref<TabProfiles> _tabProfiles;
    engine::Ref<engine::ToggleGroup> avatarToggleGroup;
    engine::Ref<engine::Transform> avatarsConteiner;
    engine::Ref<UIViewAvatar> avatarBlueprint;
    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    // Filled by Start and reused at later openings, so avatars added to the database afterwards
    // get no item.
    std::vector<engine::Ref<UIViewAvatar>> _listAvatars;
    // Name of the avatar to switch on at opening. This class only reads it, and it has to equal
    // the record's name exactly, case included.
    std::string _selectNameAvatar;

    void Inject(engine::di::Container& container) override;
    void Reset();
    // The first switched-on item's avatar; an empty record when none is on.
    AvatarData GetSelectAvatar() const;
    void OnSave();

    const char* TypeName() const override { return "TabProfilesSelectAvatar"; }
    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup)("_buttonBack", _buttonBack)("_buttonSave", _buttonSave)("_tabProfiles", _tabProfiles)(
            "avatarToggleGroup", avatarToggleGroup)("avatarsConteiner", avatarsConteiner)("avatarBlueprint",
                                                                                         avatarBlueprint);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora::Parents
