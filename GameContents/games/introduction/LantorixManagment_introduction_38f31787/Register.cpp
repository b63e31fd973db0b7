/*
 * Registers the shared kit and then this lesson's four components in one module, whose key is the
 * same string as the lesson's namespace; the tests pass this function to their fixture.
 */
#include "GameContents/games/introduction/LantorixManagment_introduction_38f31787/Register.h"

#include "GameContents/games/introduction/LantorixManagment_introduction_38f31787/ClockLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagment_introduction_38f31787 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagment_introduction_38f31787");
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, SFXPlayer, MainClockAnimation, SimpleClockUnit, ClockTeacher);
}

} // namespace GameContents::LantorixManagment_introduction_38f31787
