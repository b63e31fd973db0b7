/*
 * Lists the component classes of Letters.h and Rounds.h with the engine's registry, under the
 * module prefix that scene documents put before their type names; a new component class has to
 * join the same list.
 */
#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Register.h"

#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Rounds.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, StandaloneInputModuleCustom, RoundsSwitcher, RoundController, RoundStarter,
        RoundEngine, RoundFinisher, TrafaretScript, LetterElmnt, LetterSubElmnt, DotElmnt, HoleElmnt, DotHandler,
        LineElmnt, LetterType2Helper);
}

} // namespace GameContents::LantorixManagement_tracing_d216cbd2
