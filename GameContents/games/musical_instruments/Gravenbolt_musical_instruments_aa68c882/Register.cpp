/*
 * Registers the bell game, its bells and its idle hand under the module prefix, with both the
 * bells and the hand set up as skeletons in the world instead of on a canvas.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Register.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Game.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_aa68c882 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Game>("Game");
    auto bell = InstrumentKit::KeyForm::Struck(InstrumentKit::KeyTap::TapThenIdle);
    // Rings go through the sound manager and not the bell's own source, so a new ring does not cut
    // off the last.
    bell.source = InstrumentKit::KeySource::SoundManager;
    bell.worldSkeleton = true;
    InstrumentKit::RegisterKey(module, "BellButton", bell);
    BoardGameKit::KitSettings hint;
    hint.worldHand = true;
    BoardGameKit::RegisterHint(module, "HintTapController", hint);
}

} // namespace GameContents::Gravenbolt_musical_instruments_aa68c882
