#pragma once
// The kit's 1920 x 1080 design screen with the interface and skeleton types registered, that the
// kit's and its games' scenes made in code start from.
#include "engine/core/Registry.h"
#include "engine/input/Screen.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"

namespace GameContents::TapKit::test {

inline void UseDesignScreen(engine::Registry& registry)
{
    engine::Screen::SetResolution(1920, 1080);
    engine::RegisterUi(registry);
    engine::RegisterAnim(registry);
}

} // namespace GameContents::TapKit::test
