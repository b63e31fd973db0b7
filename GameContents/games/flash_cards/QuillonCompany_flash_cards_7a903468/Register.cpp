#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/Register.h"

#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/LetterGame.h"

#include "GameContents/kits/flash_cards_base/KitRegistration.h"

#include "GameContents/kits/lesson_template/core/FormRegistration.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_flash_cards_7a903468 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // Its sound manager outlives the lesson.
    FlashCardsBase::RegisterKit(module, {}, true);
    // The compact flipper: the scene's settings P copied at start, the game's flip sound.
    LessonTemplate::RegisterShaped<LessonTemplate::CardFlipperH>(module, "CardFlipper", [](LessonTemplate::CardFlipperH& c) {
        c._settingsFromP = true;
        c._tellsCardOnFlipStart = true;
    });
    // The hint manager leaves the hand as the scene set it.
    LessonTemplate::RegisterShaped<LessonTemplate::HintsManager>(module, "HintsManager", [](LessonTemplate::HintsManager& c) {
        c._turnsHandsOffAtStart = false;
    });
    VELMORA_REGISTER_COMPONENTS(module, CardGame, CardLetter, CardPicture, CardPictureSettings, CardPutChecker,
        CardStack, LetterCardsDemo, PictureCardsDemo, Layout, CardGrpupVisual);
}

} // namespace GameContents::QuillonCompany_flash_cards_7a903468
