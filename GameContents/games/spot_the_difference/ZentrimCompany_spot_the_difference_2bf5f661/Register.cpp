/*
 * Registers the sound table kit, the controller and the difference area through one module handle
 * made from kTypePrefix, so a change of that prefix reaches all of them and must match the scene
 * documents.
 */
#include "GameContents/games/spot_the_difference/ZentrimCompany_spot_the_difference_2bf5f661/Register.h"

#include "GameContents/games/spot_the_difference/ZentrimCompany_spot_the_difference_2bf5f661/GameController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Spot);
}

} // namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661
