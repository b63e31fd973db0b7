/*
 * Registers the sound table component under one fixed name. The named-rows form uses the plain
 * registration; for another form a factory adds the component and sets the form on it.
 */
#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::NamedSoundTable {

void RegisterKit(engine::Registry::Module& module, SoundTableForm form)
{
    if (form == SoundTableForm::NamedRows) {
        module.RegisterComponent<AudioManagerInGame>("AudioManagerInGame");
        return;
    }
    // The form is captured by value because the module may call the factory after this function
    // has returned.
    std::function<AudioManagerInGame*(engine::SceneObject&)> inForm = [form](engine::SceneObject& object) {
        auto* made = object.AddComponent<AudioManagerInGame>();
        made->SetForm(form);
        return made;
    };
    module.RegisterComponent<AudioManagerInGame>("AudioManagerInGame", inForm);
}

} // namespace GameContents::NamedSoundTable
