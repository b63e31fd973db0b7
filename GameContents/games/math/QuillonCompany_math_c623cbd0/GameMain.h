#pragma once
#include "GameContents/games/math/QuillonCompany_math_c623cbd0/GameSettings.h"

#include "GameContents/kits/lesson_template/sound/SoundsGen.h"
#include "GameContents/kits/math_kit/lesson/CopyEquationLesson.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"

namespace GameContents::QuillonCompany_math_c623cbd0 {

// The older equation lesson in its endless form: the tasks come round again and again, their
// voices walk the general lists by level, and the game ends only by the shell's back button.
class GameMain : public MathKit::TimedLessonSingleton<GameMain, MathKit::CopyEquationLesson, Settings> {
public:
    LessonTemplate::SoundToEmotionCont _emoSounds;

    template <class V>
    void Fields(V& v)
    {
        CopyEquationLesson::Fields(v);
        v("_emoSounds", _emoSounds);
    }

    GameMain();

protected:
    void Start() override;
    engine::AudioClipPtr GetIntroSound(int taskIndex) override;
    engine::AudioClipPtr GetTaskSound(int taskIndex) override;
    engine::AudioClipPtr GetEmotionSound(int taskIndex) override;
    engine::AudioClipPtr GetFinishSound(int taskIndex) override;
    std::string WhyVoicesMissing(int index) override;

private:
    int _introSoundsSelected = 0;
};

} // namespace GameContents::QuillonCompany_math_c623cbd0
