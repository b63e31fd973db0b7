#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/DrumSystem.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/WavesController.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_be5051d8 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<DrumSystem>("DrumSystem");
    module.RegisterComponent<WavesController>("WavesController");
    InstrumentKit::KeyForm pad;
    pad.sounding = InstrumentKit::KeySounding::EnterAndDown;
    pad.tap = InstrumentKit::KeyTap::Tap;
    InstrumentKit::RegisterKey(module, "DrumButton", pad);
    // The older hand of this name: its own target list, three taps, a reset that lets them finish.
    InstrumentKit::RegisterHintShow(module, "HintTapController");
}

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
