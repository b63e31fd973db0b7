/*
 * Registers this module's component types under its prefix, the game directly and the rest through
 * the kits' helpers.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_cc1f535a/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_cc1f535a/Game.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_cc1f535a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Game>("Game");
    // StringButton and HintTapController are only local aliases of kit types, so these strings are
    // the names by which scenes find them and must stay in step with the scene documents.
    InstrumentKit::RegisterKey(module, "StringButton", InstrumentKit::KeyForm::Strummed());
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::Full());
    BoardGameKit::RegisterHint(module, "HintTapController", {});
}

} // namespace GameContents::Gravenbolt_musical_instruments_cc1f535a
