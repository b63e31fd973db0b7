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
    VELMORA_REGISTER_COMPONENTS(module, DrumSystem, WavesController);
    InstrumentKit::RegisterKey(module, "DrumButton", InstrumentKit::KeyForm::Struck(InstrumentKit::KeyTap::Tap));
    // The older hand of this name: its own target list, three taps, a reset that lets them finish.
    InstrumentKit::RegisterHintShow(module, "HintTapController");
}

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
