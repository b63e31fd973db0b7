/*
 * Registers the spawner and its elements under the module prefix, and Pop by name, so that a
 * button's stored call can reach it.
 */
#include "GameContents/games/dancing/LantorixManagement_dancing_5193d6dd/Register.h"

#include "GameContents/games/dancing/LantorixManagement_dancing_5193d6dd/PopElements.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_dancing_5193d6dd {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, PopElmntsSpawner, PopElmnt);
    module.RegisterMethod<PopElmnt>("Pop", &PopElmnt::Pop);
}

} // namespace GameContents::LantorixManagement_dancing_5193d6dd
