/*
 * Enters the panel's component types, a bell key, the toggles and the idle hint into the engine's
 * registry under one type prefix. The panel's own classes are registered directly, while kit
 * pieces go through helpers that take a form describing their behaviour here. Scene documents
 * refer to these type names, so a changed string no longer matches them.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DJPanel.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DiskController.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/MusicController.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, DJPanel, DJButton);
    // The method is bound to a string, so renaming it in C++ leaves the registered name unchanged
    // until the string is edited too.
    module.RegisterMethod<DJButton>("OnClicked", &DJButton::OnClicked);
    VELMORA_REGISTER_COMPONENTS(module, DiskController, MusicController);
    // The bells ring on a mouse press on their colliders, each on its own source; nothing
    // initialises them, so they take their pieces when they start.
    InstrumentKit::KeyForm bell;
    bell.sounding = InstrumentKit::KeySounding::ColliderDown;
    bell.source = InstrumentKit::KeySource::Own;
    bell.initOnStart = true;
    bell.tap = InstrumentKit::KeyTap::TapThenIdle;
    bell.worldSkeleton = true;
    InstrumentKit::RegisterKey(module, "BellButton", bell);
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::Full());
    BoardGameKit::RegisterHint(module, "HintTapController", BoardGameKit::KitSettings{});
}

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5
