#pragma once
#include "GameContents/games/math/QuillonCompany_math_afc1210e/GameSettings.h"

#include "GameContents/kits/math_kit/lesson/CopyEquationLesson.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"

namespace GameContents::QuillonCompany_math_afc1210e {

// The older equation lesson played once through: each task's own voices, and the game ends
// when the last row has faded out.
class GameMain : public MathKit::TimedLessonSingleton<GameMain, MathKit::CopyEquationLesson, Settings> {
public:
    GameMain();

protected:
    engine::AudioClipPtr GetIntroSound(int taskIndex) override;
    engine::AudioClipPtr GetTaskSound(int taskIndex) override;
    engine::AudioClipPtr GetEmotionSound(int taskIndex) override;
    engine::AudioClipPtr GetFinishSound(int taskIndex) override;
    std::string WhyVoicesMissing(int index) override;
};

} // namespace GameContents::QuillonCompany_math_afc1210e
