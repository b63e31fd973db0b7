/*
 * Registers what this game's scenes need under its own type-name prefix: the named sound table kit
 * in its four-source form, then the patterns controller, both through the same prefixed view of
 * the registry.
 */
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_9e678b6b/Register.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_9e678b6b/GameController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module, NamedSoundTable::SoundTableForm::FourSources);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b
