#pragma once
#include "GameContents/board_game_kit/IdleTapHint.h"

#include "engine/core/Registry.h"

namespace GameContents::BoardGameKit {

// The settings of a module's idle hand and pool.
struct KitSettings {
    HintTargetSource hintTargets = HintTargetSource::Supplier;
    int hintLoops = IdleTapHint::ANIM_SHOW_COUNT;
    bool resetHidesHand = true;
    bool poolSetsSharedInstance = false;
};

// Registers the idle hand as `HintTapController` and the pool as `ObjectsPool`, made in the
// module's settings.
void RegisterKit(engine::Registry::Module& module, const KitSettings& settings);

} // namespace GameContents::BoardGameKit
