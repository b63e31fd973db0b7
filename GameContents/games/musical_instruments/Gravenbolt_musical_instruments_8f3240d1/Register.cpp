/*
 * Registers the guitar's game component, its button key and its idle hint under the module's type
 * prefix. The key and the hint are kit pieces, configured here rather than subclassed.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8f3240d1/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8f3240d1/Game.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_8f3240d1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Game>("Game");
    // Sounded by a pointer going down on it; the game plays the tune.
    InstrumentKit::KeyForm button;
    // The button gets no source because the game owns the only one; that is how a new press can
    // cut the tune before it.
    button.source = InstrumentKit::KeySource::None;
    button.tap = InstrumentKit::KeyTap::Tap;
    InstrumentKit::RegisterKey(module, "GuitarButton", button);
    BoardGameKit::RegisterHint(module, "HintTapController", {});
}

} // namespace GameContents::Gravenbolt_musical_instruments_8f3240d1
