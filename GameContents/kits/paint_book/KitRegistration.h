#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Registry.h"

namespace GameContents::PaintBook {

// Registers the paint book's components under the module's prefix, each bound to the book's
// profile: the painter (manager, tiles, board, hit spacing), the tools and palettes, panels,
// particles and board fitting, the scene flow and save files, the screen helpers, the sounds
// (the puzzle kit's player in the drawing book's form) and the idle hint hand that taps twice
// (`HintController`, `Hint`). Buttons reach `SaveImage`, `ClearAll` and `Undo` by name.
void RegisterKit(engine::Registry::Module& module, const PaintBookProfile& profile);

} // namespace GameContents::PaintBook
