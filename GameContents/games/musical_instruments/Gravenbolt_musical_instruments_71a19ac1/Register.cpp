/*
 * Registers the flute, its keys, the rising note effect and the idle hint under one prefix.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71a19ac1/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71a19ac1/Flute.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_71a19ac1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Flute>("Flute");
    // The played form is used unchanged: a key sounds through its own source, so a second touch
    // restarts the note instead of layering it.
    InstrumentKit::RegisterKey(module, "FluteButton", InstrumentKit::KeyForm::Played());
    InstrumentKit::RegisterTuneFX(module, InstrumentKit::TuneFXForm::Fade);
    // The hint is registered although it gets no target, since presses still reset its timer.
    BoardGameKit::RegisterKit(module, BoardGameKit::KitSettings::SharedPool());
}

} // namespace GameContents::Gravenbolt_musical_instruments_71a19ac1
