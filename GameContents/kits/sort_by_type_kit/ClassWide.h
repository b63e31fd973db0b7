#pragma once
#include "engine/core/Event.h"

namespace GameContents::SortByTypeKit {

// What the family's classes share across their instances, kept once per module (in its
// context's family slot): the stage's input block and the containers' drop lock. The stage drops
// the block's listeners when it is disabled and a container clears the lock when it is destroyed,
// so neither outlives the scene.
struct SortByTypeClassWide {
    // true: block input, false: release it; the last raised value wins.
    engine::Event<bool> EventBlock;
    // Set while a right item slides into a container: no container takes a drop meanwhile.
    bool slotBlock = false;
};

} // namespace GameContents::SortByTypeKit
