/*
 * Shows the database's avatars as toggles and hands the chosen one to the screen underneath. Start
 * creates the items; OnEnable and OnDisable then add and remove their toggles in the group at each
 * opening and closing. OnSave works out which screen lies below, passes the avatar to it and goes
 * back.
 */
#include "shell/parents/profiles/TabProfilesSelectAvatar.h"

#include "shell/catalogue/AvatarDatabase.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/parents/profiles/TabProfilesCreate.h"
#include "shell/parents/profiles/TabProfilesEdit.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Velmora::Parents {

void TabProfilesSelectAvatar::Inject(engine::di::Container& container)
{
    _avatarDatabase = container.TryResolve<AvatarDatabase>();
}

void TabProfilesSelectAvatar::Start()
{
    engine::Ref<TabProfiles> tab = _tabProfiles;
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([tab] {
        if (auto* t = tab.Get()) t->Back();
    });
    if (auto* b = _buttonSave.Get()) b->OnClick().AddListener(this, &TabProfilesSelectAvatar::OnSave);
    if (!_avatarDatabase || !avatarBlueprint) return;
    // OnEnable may already have run over an empty list at the first opening, so the new toggles
    // are registered here too. Registering comes before SetIsOn, so the group knows the toggle
    // when it is switched on.
    for (const auto& data : _avatarDatabase->avatars) {
        auto* item = engine::Instantiate(avatarBlueprint.Get(), avatarsConteiner.Get());
        if (!item) continue;
        item->GetSceneObject()->SetName(data.name);
        _listAvatars.emplace_back(item);
        item->avatarData = data;
        if (auto* image = item->avatar.Get()) image->SetSprite(data.rectangle);
        item->GetSceneObject()->SetActive(true);
        if (auto* toggle = item->toggle.Get()) {
            if (auto* group = avatarToggleGroup.Get()) group->RegisterToggle(toggle);
            if (!_selectNameAvatar.empty() && _selectNameAvatar == data.name) toggle->SetIsOn(true);
        }
    }
}

void TabProfilesSelectAvatar::OnEnable()
{
    auto* group = avatarToggleGroup.Get();
    for (auto& ref : _listAvatars) {
        auto* item = ref.Get();
        auto* toggle = item ? item->toggle.Get() : nullptr;
        if (!toggle) continue;
        if (group) group->RegisterToggle(toggle);
        if (item->avatarData.name == _selectNameAvatar) {
            engine::Log::Info(item->avatarData.name);
            toggle->SetIsOn(true);
        }
    }
}

// Takes the toggles out of the group while the screen is closed; OnEnable puts each one back
// before it restores the choice by name.
void TabProfilesSelectAvatar::OnDisable()
{
    auto* group = avatarToggleGroup.Get();
    if (!group) return;
    for (auto& ref : _listAvatars)
        if (auto* item = ref.Get())
            if (auto* toggle = item->toggle.Get()) group->UnregisterToggle(toggle);
}

void TabProfilesSelectAvatar::Reset() { GetSceneObject()->SetActive(false); }

AvatarData TabProfilesSelectAvatar::GetSelectAvatar() const
{
    auto* group = avatarToggleGroup.Get();
    auto* on = group ? group->GetFirstActiveToggle() : nullptr;
    if (on)
        for (const auto& ref : _listAvatars)
            if (auto* item = ref.Get(); item && item->toggle.Get() == on) return item->avatarData;
    return {};
}

// With no toggle on, the click does nothing and the screen stays open. If the screen below is
// neither the creation nor the editing one, the choice is dropped and only the step back happens.
void TabProfilesSelectAvatar::OnSave()
{
    auto* tab = _tabProfiles.Get();
    auto* group = avatarToggleGroup.Get();
    if (!tab || !group || !group->GetFirstActiveToggle()) return;
    // Read while this screen is still open, because after Back the answer could differ.
    auto* below = tab->PreviousScreen();
    const auto chosen = GetSelectAvatar();
    if (auto* create = tab->_createProfile.Get(); create && below == create->canvasGroup.Get())
        create->SetAvatar(chosen);
    else if (auto* edit = tab->_editProfile.Get(); edit && below == edit->canvasGroup.Get())
        edit->SetAvatar(chosen);
    tab->Back();
}

} // namespace Velmora::Parents
