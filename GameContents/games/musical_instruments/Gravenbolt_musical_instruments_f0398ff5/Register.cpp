/*
 * Registers this game's component types with the engine, so that scene documents can name them.
 * The saxophone controller is the game's own type; its keys, touch listener, tune effect, tapping
 * hint and object pool come from two kits, each asked for in the form this game uses.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Saxophone.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_f0398ff5 {

void Register(engine::Registry& registry)
{
    // Registrations through this handle carry the prefix, so "Saxophone" is found in a scene as
    // "Gravenbolt_musical_instruments_f0398ff5.Saxophone".
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Saxophone>("Saxophone");
    InstrumentKit::RegisterKey(module, "SaxTuneButton", InstrumentKit::KeyForm::PlayedThroughListener());
    InstrumentKit::RegisterKeyInputListener(module);
    InstrumentKit::RegisterTuneFX(module, InstrumentKit::TuneFXForm::Fade);
    InstrumentKit::RegisterHintShow(module, "HintTapController");
    BoardGameKit::RegisterPool(module, BoardGameKit::KitSettings::SharedPool());
}

} // namespace GameContents::Gravenbolt_musical_instruments_f0398ff5
