/*
 * Sets up the space lesson's module: the kit's own types, this lesson's three component types, and
 * Pick as a method found by name. The string "Pick" is separate from the C++ name, so renaming the
 * method does not change it.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_d16c96c9/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_d16c96c9/SpaceLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_d16c96c9 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_d16c96c9");
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, SpaceMasterRound, GlobalSpaceElmnt, SpaceElmnts);
    module.RegisterMethod<GlobalSpaceElmnt>("Pick", &GlobalSpaceElmnt::Pick);
}

} // namespace GameContents::LantorixManagement_introduction_d16c96c9
