/*
 * Asks the registry for the module under kTypePrefix and registers the paint-book kit there with
 * what OutlineGalleryBook() returns as its setup.
 */
#include "GameContents/games/drawing/CorvaneCompany_drawing_024ca7e2/Register.h"

#include "GameContents/kits/paint_book/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_drawing_024ca7e2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PaintBook::RegisterKit(module, PaintBook::OutlineGalleryBook());
}

} // namespace GameContents::CorvaneCompany_drawing_024ca7e2
