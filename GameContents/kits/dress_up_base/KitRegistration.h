#pragma once
#include "engine/core/Registry.h"

namespace GameContents::DressUpBase {

// Which mission a module is.
enum class DressUpForm {
    Reference,  // turns grown in on the shelf, put on by drag or by release, the lesson template's hints
    Levels,     // all clothes at once on drag-and-snap items, level after level, "hat_" slots
    TwoPerTurn, // two pieces a turn faded in, accepted on touching their check collider, look tables
    Batches,    // two batches faded in, each item flies to its target when near, the counting kit's hand
};

// Registers the base's components under the module's prefix in the module's form, with the
// lesson template's voice and hint classes and the safe-area panel (children at 0.4); and the
// methods the scenes wire the items' events to.
void RegisterKit(engine::Registry::Module& module, DressUpForm form = DressUpForm::Reference);

} // namespace GameContents::DressUpBase
