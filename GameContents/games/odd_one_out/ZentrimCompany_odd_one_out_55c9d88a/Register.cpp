/*
 * Makes this game's component types known to the engine's registry: Register opens one module
 * handle under kTypePrefix and adds the shared sound kit, in its four-source form, and then the
 * controller through it.
 */
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_55c9d88a/Register.h"

#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_55c9d88a/GameController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module, NamedSoundTable::SoundTableForm::FourSources);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a
