/*
 * Registers the piano's own two components, then the key, toggle, note effect, hint and pool types
 * of the kits in the forms this module needs.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_11f0a2b7/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_11f0a2b7/Piano.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Piano, MelodiesPlayController);
    // This is a local copy of the played form, so switching on initOnStart affects just the key
    // registered here. Scenes know that key as PianoTuneButton, although its class is the kit's
    // TuneKey.
    auto key = InstrumentKit::KeyForm::Played();
    key.initOnStart = true;
    InstrumentKit::RegisterKey(module, "PianoTuneButton", key);
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::SlimSelfStarting());
    InstrumentKit::RegisterTuneFX(module, InstrumentKit::TuneFXForm::Burst);
    InstrumentKit::RegisterHintShow(module);
    BoardGameKit::RegisterPool(module, BoardGameKit::KitSettings::SharedPool());
}

} // namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7
