/*
 * Registers the components of the letters and words lesson with the engine under the lesson's own
 * module name. The kit's components and the five lesson components listed here go through one
 * module handle, kit first.
 */
#include "GameContents/games/introduction/LantorixManagment_introduction_9b43a8ea/Register.h"

#include "GameContents/games/introduction/LantorixManagment_introduction_9b43a8ea/LettersLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagment_introduction_9b43a8ea {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagment_introduction_9b43a8ea");
    LantorixKit::RegisterKit(module);
    VELMORA_REGISTER_COMPONENTS(module, LettersSfxPlayer, TeacherAnimationState, LetterHandler, WordHandler,
        LetterGameEventHandler);
}

} // namespace GameContents::LantorixManagment_introduction_9b43a8ea
