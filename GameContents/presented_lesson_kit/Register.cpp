/*
 * Registers the element classes under the single prefix "PresentedLessonKit", each by a string
 * equal to its class name. The strings are separate from the class names, so renaming a class does
 * not change the name it is registered by.
 */
#include "GameContents/presented_lesson_kit/Register.h"

#include "GameContents/presented_lesson_kit/TeacherElement.h"

#include "engine/core/Registry.h"

namespace GameContents::PresentedLessonKit {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("PresentedLessonKit");
    kit.RegisterComponent<SpaceTeacherElmnt>("SpaceTeacherElmnt");
    kit.RegisterComponent<NumbersMasterElmnt>("NumbersMasterElmnt");
    kit.RegisterComponent<TeacherIntroductionElmnt>("TeacherIntroductionElmnt");
    kit.RegisterComponent<FarmTeacherElmnt>("FarmTeacherElmnt");
    kit.RegisterComponent<FrouitTeacherElmnt>("FrouitTeacherElmnt");
    kit.RegisterComponent<FarmTransportElmnt>("FarmTransportElmnt");
    kit.RegisterComponent<LettersTeacherElmnt>("LettersTeacherElmnt");
}

} // namespace GameContents::PresentedLessonKit
