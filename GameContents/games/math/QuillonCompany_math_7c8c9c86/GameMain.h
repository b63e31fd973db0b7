#pragma once
#include "GameContents/games/math/QuillonCompany_math_7c8c9c86/GameSettings.h"

#include "GameContents/kits/math_kit/lesson/CoveredEquationLesson.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"

namespace GameContents::QuillonCompany_math_7c8c9c86 {

using MathKit::NumberMovable;

// The equation lesson: a row with one number covered, a row of offered numbers rising from
// below, the right one dragged into the gap, praise, the solved equation gathered and read out,
// then the next task; after the last one the finishing voice and the hub's finish.
class GameMain : public MathKit::TimedLessonSingleton<GameMain, MathKit::CoveredEquationLesson, Settings> {
public:
    void RepetitionButtonClickHandler() override;

protected:
    std::string WhyVoicesMissing(int index) override;
    engine::Routine PlayIntroTaskSounds() override;
    engine::Routine FinishLevelCrnt() override;
    engine::Routine CheckNextLevelCrnt() override;
};

} // namespace GameContents::QuillonCompany_math_7c8c9c86
