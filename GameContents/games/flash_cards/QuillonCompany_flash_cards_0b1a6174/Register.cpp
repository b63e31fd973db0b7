/*
 * Registers the flash card kit and then the shapes game's own components and settings through one
 * module view of the registry, so both sets of types come under the same prefix.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_0b1a6174/Register.h"

#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_0b1a6174/ShapesGame.h"

#include "GameContents/kits/flash_cards_base/KitRegistration.h"

#include "GameContents/kits/lesson_template/hint/HintObject.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_flash_cards_0b1a6174 {

void Register(engine::Registry& registry)
{
    // Both calls below must use this view; types registered straight on the registry would not
    // belong to the module's prefix.
    auto module = registry.ForModule(kTypePrefix);
    // The hand taps the part's place, glides to the snap point, releases there and fades.
    FlashCardsBase::RegisterKit(module, [](LessonTemplate::HintObject& c) { c._tapGlideRelease = true; });
    VELMORA_REGISTER_COMPONENTS(module, ShapesGame, ShapeStill, ShapeMovable, ShapeMovableVisual, CompleteShape,
        ShapeSlot, GameEnd, Layout, ShapeMovableSettings, ShapeStillSettings, CompletShapeSettings);
}

} // namespace GameContents::QuillonCompany_flash_cards_0b1a6174
