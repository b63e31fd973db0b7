/*
 * Registers the flash-card components, most of them lesson-template types switched to this kit's
 * behaviour by flags. InForm ties a name to a creation function that adds the template component
 * to an object and then sets its flags, while MIS and SIS are registered as they are.
 */
#include "GameContents/flash_cards_base/KitRegistration.h"

#include "GameContents/flash_cards_base/InteractionSettings.h"

#include "GameContents/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/lesson_template/flip/CardFlip.h"
#include "GameContents/lesson_template/hint/HintObject.h"
#include "GameContents/lesson_template/sound/SoundManager.h"
#include "GameContents/lesson_template/voice/VoiceOver.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::FlashCardsBase {

namespace {
// T must be given by the caller, since it can't be deduced from a lambda. The shape is copied into
// the creation function, so it outlives this call and runs for each component made; whatever
// AddComponent itself runs still sees the default flags.
template <class T>
void InForm(engine::Registry::Module& module, const std::string& name, std::function<void(T&)> shape)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([shape](engine::SceneObject& obj) {
        auto* c = obj.AddComponent<T>();
        shape(*c);
        return c;
    }));
}
} // namespace

void RegisterKit(engine::Registry::Module& module)
{
    using namespace LessonTemplate;
    module.RegisterComponent<MIS>("MIS");
    module.RegisterComponent<SIS>("SIS");
    // The registered name need not be the class name: "MurrelSoundHelper" creates a VoiceOver, as
    // "LinedAppearDemo" below creates an LSAppearDemo.
    InForm<VoiceOver>(module, "MurrelSoundHelper", [](VoiceOver& c) { c._handlesRepetitionClick = false; });
    InForm<CardFlipperV>(module, "CardFlipperV", [](CardFlipperV& c) {
        c._tellsCardOnFlipStart = true;
        c._pairsSoundRule = true;
    });
    InForm<CardFlipperH>(module, "CardFlipperH", [](CardFlipperH& c) {
        c._tellsCardOnFlipStart = true;
        c._pairsSoundRule = true;
    });
    InForm<FlipTwoController>(module, "FlipTwoController", [](FlipTwoController& c) { c._registerAtFlipStart = true; });
    InForm<HintObject>(module, "HintObject", [](HintObject& c) { c._singleTapInPlace = true; });
    InForm<SoundManager>(module, "SoundManager", [](SoundManager& c) { c._silentOnMissingClip = true; });
    InForm<LSAppearDemo>(module, "LinedAppearDemo", [](LSAppearDemo& c) { c._playAppearSound = false; });
}

} // namespace GameContents::FlashCardsBase
