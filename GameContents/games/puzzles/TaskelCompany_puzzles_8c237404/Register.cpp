/*
 * Makes the game's component types known to the engine's registry under this module's prefix,
 * together with the shared kit they rely on.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/Register.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneSlot.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/GameController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/MedicalTap.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::Doctor);
    // A new component of this game has to be added to this list; it goes through the same module
    // object as the kit, and so under the same prefix.
    VELMORA_REGISTER_COMPONENTS(module, GameController, BoneDrag, BoneSlot, MedicalTap);
}

} // namespace GameContents::TaskelCompany_puzzles_8c237404
