#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"

#include "engine/core/Registry.h"

#include <string>

namespace GameContents::BoardGameKit {

// The settings of a module's idle hand and pool.
struct KitSettings {
    HintTargetSource hintTargets = HintTargetSource::Supplier;
    int hintLoops = IdleTapHint::ANIM_SHOW_COUNT;
    bool resetHidesHand = true;
    bool poolSetsSharedInstance = false;
    // The hand is a skeleton in the world.
    bool worldHand = false;

    // The pool becomes the module's shared one.
    static KitSettings SharedPool()
    {
        KitSettings s;
        s.poolSetsSharedInstance = true;
        return s;
    }
};

// Registers the idle hand as `HintTapController` and the pool as `ObjectsPool`, made in the
// module's settings.
void RegisterKit(engine::Registry::Module& module, const KitSettings& settings);

// Registers the pool alone as `ObjectsPool`.
void RegisterPool(engine::Registry::Module& module, const KitSettings& settings);

// Registers the idle hand alone under the module's own name for it.
void RegisterHint(engine::Registry::Module& module, const std::string& name, const KitSettings& settings);

} // namespace GameContents::BoardGameKit
