/*
 * Takes the registry's module for kTypePrefix and hands it to the paint-book kit together with the
 * result of FramedDrawingBook().
 */
#include "GameContents/games/drawing/DrawingBook_drawing_first/Register.h"

#include "GameContents/kits/paint_book/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::DrawingBook_drawing_first {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PaintBook::RegisterKit(module, PaintBook::FramedDrawingBook());
}

} // namespace GameContents::DrawingBook_drawing_first
