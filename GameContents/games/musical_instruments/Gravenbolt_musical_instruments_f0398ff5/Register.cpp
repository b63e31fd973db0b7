#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Saxophone.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_f0398ff5 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Saxophone>("Saxophone");
    InstrumentKit::KeyForm key;
    key.sounding = InstrumentKit::KeySounding::Enter;
    key.showsPressed = true;
    InstrumentKit::RegisterKey(module, "SaxTuneButton", key);
    InstrumentKit::RegisterKeyInputListener(module);
    InstrumentKit::RegisterTuneFX(module, InstrumentKit::TuneFXForm::Fade);
    InstrumentKit::RegisterHintShow(module, "HintTapController");
    BoardGameKit::KitSettings pool;
    pool.poolSetsSharedInstance = true;
    BoardGameKit::RegisterPool(module, pool);
}

} // namespace GameContents::Gravenbolt_musical_instruments_f0398ff5
