#include "GameContents/kits/presented_lesson_kit/Register.h"

#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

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
    kit.RegisterComponent<DirectionSfxPlayer>("DirectionSfxPlayer");
    kit.RegisterComponent<DirectionTeacherState>("DirectionTeacherState");
    kit.RegisterComponent<BoxGameTeacher>("BoxGameTeacher");
    kit.RegisterComponent<HamsterGameTeacher>("HamsterGameTeacher");
    kit.RegisterComponent<LiftGameTeacher>("LiftGameTeacher");
    kit.RegisterComponent<HouseGameTeacher>("HouseGameTeacher");
}

} // namespace GameContents::PresentedLessonKit
