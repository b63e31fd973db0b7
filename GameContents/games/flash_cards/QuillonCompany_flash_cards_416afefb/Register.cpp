/*
 * Registers the shared flash-card kit and then this game's own component types with the engine
 * registry, both through one module handle made for the prefix that type names carry in the scene
 * documents.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_416afefb/Register.h"

#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_416afefb/MemoryGame.h"

#include "GameContents/kits/flash_cards_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_flash_cards_416afefb {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    FlashCardsBase::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, CardGame, Card, CardSettings, Layout, CardGrpupVisual, CompositeGrid,
        CompositeGridLine, CompositeGridCell);
}

} // namespace GameContents::QuillonCompany_flash_cards_416afefb
