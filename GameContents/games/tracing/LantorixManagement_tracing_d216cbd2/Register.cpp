#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Register.h"

#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Rounds.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<StandaloneInputModuleCustom>("StandaloneInputModuleCustom");
    module.RegisterComponent<RoundsSwitcher>("RoundsSwitcher");
    module.RegisterComponent<RoundController>("RoundController");
    module.RegisterComponent<RoundStarter>("RoundStarter");
    module.RegisterComponent<RoundEngine>("RoundEngine");
    module.RegisterComponent<RoundFinisher>("RoundFinisher");
    module.RegisterComponent<TrafaretScript>("TrafaretScript");
    module.RegisterComponent<LetterElmnt>("LetterElmnt");
    module.RegisterComponent<LetterSubElmnt>("LetterSubElmnt");
    module.RegisterComponent<DotElmnt>("DotElmnt");
    module.RegisterComponent<HoleElmnt>("HoleElmnt");
    module.RegisterComponent<DotHandler>("DotHandler");
    module.RegisterComponent<LineElmnt>("LineElmnt");
    module.RegisterComponent<LetterType2Helper>("LetterType2Helper");
}

} // namespace GameContents::LantorixManagement_tracing_d216cbd2
