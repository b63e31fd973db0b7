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
}

} // namespace GameContents::PresentedLessonKit
