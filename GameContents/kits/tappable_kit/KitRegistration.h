#pragma once
#include "GameContents/kits/tappable_kit/Fishing.h"
#include "GameContents/kits/tappable_kit/HintCursor.h"

#include "engine/core/Registry.h"

namespace GameContents::TappableKit {

// Registers the kit's components under a module's prefix ("TapType12.AudioMng"), the hint
// cursor in the travel form of that module; the fishing pieces too, in the module's pond form.
void RegisterKit(engine::Registry::Module& module, HintTravel travel, const FishingForm& fishing = FishingForm::Pond());

} // namespace GameContents::TappableKit
