/*
 * Registers the game, its switch, the strings, the chord buttons and the idle hand under the
 * module's prefix, choosing the strummed form of the keys and the switched form of the toggles.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Switcher.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_e877a543 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Game, Switcher);
    // The switch's button finds its handler by this string, so it must match the name used in the
    // scene.
    module.RegisterMethod<Switcher>("OnClicked", &Switcher::OnClicked);
    InstrumentKit::RegisterKey(module, "StringButton", InstrumentKit::KeyForm::Strummed());
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::Switched());
    BoardGameKit::RegisterHint(module, "HintTapController", {});
}

} // namespace GameContents::Gravenbolt_musical_instruments_e877a543
