/*
 * Makes the farm lesson's types known by name within its own module: the shared kit, the master
 * scenario from the presented-lesson kit and the game's components. Play is entered as a method
 * too, so that an animal's button can call it by name.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_4edff116/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_4edff116/FarmLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_4edff116 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_4edff116");
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<PresentedLessonKit::FarmMasterScenario>("FarmMasterScenario");
    VELMORA_REGISTER_COMPONENTS(module, FarmIntroductionGameScenario, SelectableFarmElmnt, FarmCardElmnt);
    module.RegisterMethod<SelectableFarmElmnt>("Play", &SelectableFarmElmnt::Play);
}

} // namespace GameContents::LantorixManagement_introduction_4edff116
