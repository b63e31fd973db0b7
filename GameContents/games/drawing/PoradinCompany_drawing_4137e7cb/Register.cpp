/*
 * Registers the paint-book kit under this game's kTypePrefix, with the result of OnePictureBook()
 * deciding which kind of book it is.
 */
#include "GameContents/games/drawing/PoradinCompany_drawing_4137e7cb/Register.h"

#include "GameContents/kits/paint_book/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::PoradinCompany_drawing_4137e7cb {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PaintBook::RegisterKit(module, PaintBook::OnePictureBook());
}

} // namespace GameContents::PoradinCompany_drawing_4137e7cb
