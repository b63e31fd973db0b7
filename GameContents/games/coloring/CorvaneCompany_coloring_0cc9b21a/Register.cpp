/*
 * Registers the shared paint-book kit under this module's type prefix, with the gallery book's
 * settings; no component is registered here directly.
 */
#include "GameContents/games/coloring/CorvaneCompany_coloring_0cc9b21a/Register.h"

#include "GameContents/kits/paint_book/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_coloring_0cc9b21a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PaintBook::RegisterKit(module, PaintBook::ColoringGalleryBook());
}

} // namespace GameContents::CorvaneCompany_coloring_0cc9b21a
