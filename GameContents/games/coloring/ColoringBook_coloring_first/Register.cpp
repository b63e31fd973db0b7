/*
 * Binds the paint-book kit, set up with its colouring-page book, to this module's type-name
 * prefix, and adds no behaviour of its own.
 */
#include "GameContents/games/coloring/ColoringBook_coloring_first/Register.h"

#include "GameContents/kits/paint_book/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::ColoringBook_coloring_first {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PaintBook::RegisterKit(module, PaintBook::ColoringPageBook());
}

} // namespace GameContents::ColoringBook_coloring_first
