/*
 * Adds this game's components to the registry under its own type prefix: first the sound table kit
 * in its four-source form, then the controller that runs the game and the marker set on targets.
 */
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_2a0b93b5/Register.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_2a0b93b5/GameController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module, NamedSoundTable::SoundTableForm::FourSources);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Item);
}

} // namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5
