/*
 * Registers the lesson's components under one module by name, and binds PressLetter by name as
 * well, so that a card's button can call it.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_1ba16a4c/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_1ba16a4c/LetterCards.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_1ba16a4c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_1ba16a4c");
    module.RegisterComponent<PresentedLessonKit::LettersMasterScenario>("LettersMasterScenario");
    VELMORA_REGISTER_COMPONENTS(module, StayedObject, LettersCardElmnt, BigCardElmnt, HintController);
    // The name differs from the class here: HintDrag is registered as "Hint", so that string is
    // the one to keep stable.
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    module.RegisterMethod<LettersCardElmnt>("PressLetter", &LettersCardElmnt::PressLetter);
}

} // namespace GameContents::LantorixManagement_introduction_1ba16a4c
