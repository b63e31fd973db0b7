/*
 * Registers the saxophone, its keys, the rising note effect and the idle hint under one prefix,
 * with the keys set to sound through the shared sound manager.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71576a16/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71576a16/Saxophone.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_71576a16 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Saxophone>("Saxophone");
    auto key = InstrumentKit::KeyForm::Played();
    // The one change from the plain played key: notes go to the sound manager instead of the key's
    // own source, so quick touches overlap. Five fast taps give five sounds, not one restarted
    // note.
    key.source = InstrumentKit::KeySource::SoundManager;
    InstrumentKit::RegisterKey(module, "SaxTuneButton", key);
    InstrumentKit::RegisterTuneFX(module, InstrumentKit::TuneFXForm::Fade);
    // The hand asks the saxophone for its target and a press hides it.
    BoardGameKit::RegisterKit(module, BoardGameKit::KitSettings::SharedPool());
}

} // namespace GameContents::Gravenbolt_musical_instruments_71576a16
