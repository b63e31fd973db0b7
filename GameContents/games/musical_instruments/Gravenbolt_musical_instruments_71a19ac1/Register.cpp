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
    InstrumentKit::KeyForm key;
    key.sounding = InstrumentKit::KeySounding::Enter;
    key.showsPressed = true;
    InstrumentKit::RegisterKey(module, "FluteButton", key);
    InstrumentKit::RegisterTuneFX(module, InstrumentKit::TuneFXForm::Fade);
    BoardGameKit::KitSettings kit;
    kit.poolSetsSharedInstance = true;
    BoardGameKit::RegisterKit(module, kit);
}

} // namespace GameContents::Gravenbolt_musical_instruments_71a19ac1
