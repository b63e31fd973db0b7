/*
 * Registers the piano's game, its keys and the board-game kit under one module prefix, the one
 * that its scene documents use in their type names.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_969c0b6d/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_969c0b6d/Game.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_musical_instruments_969c0b6d {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Game>("Game");
    // The empty braces keep the kit's default key form.
    InstrumentKit::RegisterKey(module, "PianoKey", {});
    BoardGameKit::RegisterKit(module, {});
}

} // namespace GameContents::Gravenbolt_musical_instruments_969c0b6d
