/*
 * Registers the piano, its character sets, dancers and lamps under the module prefix, and adds the
 * kit's keys, toggles and hint under the names this module uses.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Character.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Piano.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Piano, CharactersController, Character, Podium);
    auto key = InstrumentKit::KeyForm::Played();
    // The lock time has to be set before RegisterKey receives the form; it comes from Piano, so
    // the 0.5 s is defined in one place.
    key.lockSeconds = Piano::KEY_LOCK_SECONDS;
    InstrumentKit::RegisterKey(module, "PianoTuneButton", key);
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::SlimControllerStarted());
    InstrumentKit::RegisterHintShow(module, "HintTapController");
}

} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e
