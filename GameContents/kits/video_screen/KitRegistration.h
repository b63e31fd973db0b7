#pragma once
#include "engine/core/Registry.h"

namespace GameContents::VideoScreen {

// The screen's component types under a module's prefix ("<prefix>.VideoController",
// "<prefix>.VideoProgressSlider").
void RegisterKit(engine::Registry::Module& module);

} // namespace GameContents::VideoScreen
