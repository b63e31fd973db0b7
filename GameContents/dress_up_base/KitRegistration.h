#pragma once
#include "engine/core/Registry.h"

namespace GameContents::DressUpBase {

// Which mission a module is: the reference one, or the shelf-with-levels one whose sounds go
// through the sound channel, whose pieces drop at once and whose slots are "hat_" slots.
enum class DressUpForm { Reference, Levels };

// Registers the base's components under the module's prefix in the module's form, with the
// lesson template's voice and hint classes and the safe-area panel (children at 0.4); and the
// methods the scenes wire the items' events to.
void RegisterKit(engine::Registry::Module& module, DressUpForm form = DressUpForm::Reference);

} // namespace GameContents::DressUpBase
