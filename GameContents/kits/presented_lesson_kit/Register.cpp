/*
 * Registers the listed component classes with the engine's registry, all through one handle for
 * the PresentedLessonKit module. It keeps no state of its own.
 */
#include "GameContents/kits/presented_lesson_kit/Register.h"

#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/core/Registry.h"

namespace GameContents::PresentedLessonKit {

void Register(engine::Registry& registry)
{
    // The name is the module's key in the registry, so changing it moves every class listed below
    // to another module.
    auto kit = registry.ForModule("PresentedLessonKit");
    VELMORA_REGISTER_COMPONENTS(kit, SpaceTeacherElmnt, NumbersMasterElmnt, TeacherIntroductionElmnt, FarmTeacherElmnt,
        FrouitTeacherElmnt, FarmTransportElmnt, LettersTeacherElmnt, DirectionSfxPlayer, DirectionTeacherState,
        BoxGameTeacher, HamsterGameTeacher, LiftGameTeacher, HouseGameTeacher);
}

} // namespace GameContents::PresentedLessonKit
