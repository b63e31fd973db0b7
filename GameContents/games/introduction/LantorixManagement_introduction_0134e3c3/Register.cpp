#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/ScriptedLesson.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_0134e3c3 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_0134e3c3");
    module.RegisterComponent<IntroductionScenarioEleven>("IntroductionScenarioEleven");
    module.RegisterComponent<NewIntroductionScenario>("NewIntroductionScenario");
    module.RegisterComponent<AwaiterScript>("AwaiterScript");
    module.RegisterComponent<AutomatedElmnt>("AutomatedElmnt");
    module.RegisterComponent<DinoAutomatedElmnt>("DinoAutomatedElmnt");
    module.RegisterMethod<IntroductionScenarioEleven>("FinishGame", &IntroductionScenarioEleven::FinishGame);
    module.RegisterMethod<NewIntroductionScenario>("StartGame", &NewIntroductionScenario::StartGame);
    module.RegisterMethod<AutomatedElmnt>("DisableObject", &AutomatedElmnt::DisableObject);
}

} // namespace GameContents::LantorixManagement_introduction_0134e3c3
