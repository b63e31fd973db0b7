/*
 * Registers the two settings components and then a set of lesson template classes, each with a
 * function that adjusts an instance to these games. The two optional arguments affect only the
 * hint hand and the sound manager; the other forms are fixed here.
 */
#include "GameContents/kits/flash_cards_base/KitRegistration.h"

#include "GameContents/kits/flash_cards_base/InteractionSettings.h"

#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "GameContents/kits/lesson_template/core/FormRegistration.h"

#include <functional>
#include <string>

namespace GameContents::FlashCardsBase {

void RegisterKit(engine::Registry::Module& module, std::function<void(LessonTemplate::HintObject&)> handForm,
                 bool keptSoundManager)
{
    using namespace LessonTemplate;
    VELMORA_REGISTER_COMPONENTS(module, MIS, SIS);
    // The registered name need not be the class name: `MurrelSoundHelper` stands for a VoiceOver,
    // as `LinedAppearDemo` below stands for an LSAppearDemo.
    LessonTemplate::RegisterShaped<VoiceOver>(module, "MurrelSoundHelper", [](VoiceOver& c) { c._handlesRepetitionClick = false; });
    LessonTemplate::RegisterShaped<CardFlipperV>(module, "CardFlipperV", [](CardFlipperV& c) {
        c._tellsCardOnFlipStart = true;
        c._pairsSoundRule = true;
    });
    LessonTemplate::RegisterShaped<CardFlipperH>(module, "CardFlipperH", [](CardFlipperH& c) {
        c._tellsCardOnFlipStart = true;
        c._pairsSoundRule = true;
    });
    LessonTemplate::RegisterShaped<FlipTwoController>(module, "FlipTwoController", [](FlipTwoController& c) { c._registerAtFlipStart = true; });
    // Calling an empty std::function throws, so the default form has to be in place before
    // `handForm` is moved into the registration.
    if (!handForm) handForm = [](HintObject& c) { c._singleTapInPlace = true; };
    LessonTemplate::RegisterShaped<HintObject>(module, "HintObject", std::move(handForm));
    // The string is built here and captured by value, so the lambda depends on neither `module`
    // nor this local when it runs later.
    const std::string keptFor = keptSoundManager ? module.Prefix() : std::string();
    LessonTemplate::RegisterShaped<SoundManager>(module, "SoundManager", [keptFor](SoundManager& c) {
        c._silentOnMissingClip = true;
        c._keptFor = keptFor;
    });
    LessonTemplate::RegisterShaped<LSAppearDemo>(module, "LinedAppearDemo", [](LSAppearDemo& c) { c._playAppearSound = false; });
}

} // namespace GameContents::FlashCardsBase
