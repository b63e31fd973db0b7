/*
 * Registers the paint-book kit, set up by what GalleryBook() returns, in the module that the
 * registry gives for this game's kTypePrefix.
 */
#include "GameContents/games/drawing/CorvaneCompany_drawing_cdbf78c3/Register.h"

#include "GameContents/kits/paint_book/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_drawing_cdbf78c3 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PaintBook::RegisterKit(module, PaintBook::GalleryBook());
}

} // namespace GameContents::CorvaneCompany_drawing_cdbf78c3
