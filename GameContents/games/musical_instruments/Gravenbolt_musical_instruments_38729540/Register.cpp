/*
 * Ties the type names used in this module's scenes to their components: the tune player, the
 * toggle buttons and the idle hint, each registered under the same prefix.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_38729540/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_38729540/TunePlayer.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_musical_instruments_38729540 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Game>("Game");
    // A tune button is pressed as the finger goes down on it.
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::PointerDown());
    // The hint keeps the kit's default settings; its target comes from Game, which hands over a
    // callback in Start.
    BoardGameKit::RegisterHint(module, "HintTapController", BoardGameKit::KitSettings{});
}

} // namespace GameContents::Gravenbolt_musical_instruments_38729540
