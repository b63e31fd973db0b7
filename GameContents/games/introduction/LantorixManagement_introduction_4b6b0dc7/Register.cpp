/*
 * Makes the fruit lesson's types known by name within one module: first the shared kit, then the
 * master scenario borrowed from the presented-lesson kit, then the game's own components. Play is
 * also entered by name, so the string must keep matching whatever refers to it.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_4b6b0dc7/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_4b6b0dc7/FruitLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_4b6b0dc7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_4b6b0dc7");
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<PresentedLessonKit::FruitMasterScenario>("FruitMasterScenario");
    VELMORA_REGISTER_COMPONENTS(module, FruitIntroductionGameScenario, SelectableFruitElmnt, FruitCardElmnt);
    module.RegisterMethod<SelectableFruitElmnt>("Play", &SelectableFruitElmnt::Play);
}

} // namespace GameContents::LantorixManagement_introduction_4b6b0dc7
