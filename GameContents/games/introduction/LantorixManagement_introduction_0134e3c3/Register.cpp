/*
 * Makes the five behaviours of the scripted introduction known to the engine under this game's
 * module name, and exposes three of their methods by name.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/ScriptedLesson.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_0134e3c3 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_0134e3c3");
    VELMORA_REGISTER_COMPONENTS(module, IntroductionScenarioEleven, NewIntroductionScenario, AwaiterScript,
        AutomatedElmnt, DinoAutomatedElmnt);
    // The class declares no FinishGame of its own; this one is inherited through MasterRound.
    module.RegisterMethod<IntroductionScenarioEleven>("FinishGame", &IntroductionScenarioEleven::FinishGame);
    // Goes straight to the steps, without the master's fade-in.
    module.RegisterMethod<NewIntroductionScenario>("StartGame", &NewIntroductionScenario::StartGame);
    module.RegisterMethod<AutomatedElmnt>("DisableObject", &AutomatedElmnt::DisableObject);
}

} // namespace GameContents::LantorixManagement_introduction_0134e3c3
