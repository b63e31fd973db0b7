/*
 * Registers the player's behaviours, the toggle buttons and the idle hand under this module's type
 * prefix, so that scene data can refer to them by name.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_dbb1eab7/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_dbb1eab7/MusicPlayer.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Game>("Game");
    // A scene binds the restart click through this string, so renaming the method must leave the
    // string as it is.
    module.RegisterMethod<Game>("OnRestartClicked", &Game::OnRestartClicked);
    VELMORA_REGISTER_COMPONENTS(module, RestartButton, VolumeController);
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::Full());
    BoardGameKit::RegisterHint(module, "HintTapController", BoardGameKit::KitSettings{});
}

} // namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7
