/*
 * Registers this module's own components and the two kit pieces it uses under the module's type
 * prefix.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/BgTunesRunner.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/Piano.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_d31488d9 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Piano, BgTunesRunner);
    // The kit's key and hint carry the names that Piano.h gives them as aliases. Scene documents
    // find types by these strings, so changing one here breaks the scenes that use it.
    InstrumentKit::RegisterKey(module, "PianoTuneButton", InstrumentKit::KeyForm::Played());
    InstrumentKit::RegisterHintShow(module, "HintTapController");
}

} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9
