/*
 * Registers the lesson's components in a module of their own, together with the shared kit they
 * build on, so that one call to Register makes the lesson available.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_cadecc8b/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_cadecc8b/NumbersLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_cadecc8b {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_cadecc8b");
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, NumbersMasterRound, MainNumbersScenario, GlobalNumbersElmnt, NumberAnimElnt,
        SecoundNumbersRound, GridNumbersElmnt);
    // Registered by name in addition to its component, as the entry point of a ball's tap.
    module.RegisterMethod<GridNumbersElmnt>("Press", &GridNumbersElmnt::Press);
}

} // namespace GameContents::LantorixManagement_introduction_cadecc8b
