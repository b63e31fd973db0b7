#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_24750a89/Register.h"

#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_24750a89/NumbersGame.h"

#include "GameContents/kits/flash_cards_base/KitRegistration.h"

#include "GameContents/kits/lesson_template/core/FormRegistration.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_flash_cards_24750a89 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // Its sound manager outlives the lesson.
    FlashCardsBase::RegisterKit(module, {}, true);
    // The drag of this game: a press marks the card held before any check, only a release
    // judges, a pick-up forbids hint showing, and a return home ends with the at-home event; its
    // times come from MIS.
    LessonTemplate::RegisterShaped<LessonTemplate::InteractorMovable>(module, "InteractorMovable", [](LessonTemplate::InteractorMovable& c) {
        c._snapCheck = LessonTemplate::SnapCheck::Never;
        c._releaseRule = LessonTemplate::ReleaseRule::JudgeDecides;
        c._returnEnd = LessonTemplate::ReturnEnd::InitialInstead;
        c._holdOnlyWhenDragStarts = false;
        c._selectForbidsHints = true;
    });
    // The hint manager leaves the hand as the scene set it.
    LessonTemplate::RegisterShaped<LessonTemplate::HintsManager>(module, "HintsManager", [](LessonTemplate::HintsManager& c) {
        c._turnsHandsOffAtStart = false;
    });
    VELMORA_REGISTER_COMPONENTS(module, CardGame, PictureCard, NumberCard, CSManager, Layout, NumbersGame);
}

} // namespace GameContents::QuillonCompany_flash_cards_24750a89
