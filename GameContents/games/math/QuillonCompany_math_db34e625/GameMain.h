#pragma once
#include "GameContents/games/math/QuillonCompany_math_db34e625/GameSettings.h"

#include "GameContents/kits/math_kit/lesson/CoveredEquationLesson.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"

namespace GameContents::QuillonCompany_math_db34e625 {

using MathKit::NumberMovable;

// The endless equation lesson: the first task of the list, drawn anew, on every level, with
// voices drawn at random by the task's sign; it never finishes.
class GameMain : public MathKit::LessonSingleton<GameMain, MathKit::CoveredEquationLesson> {
public:
    GameMain();
    void RepetitionButtonClickHandler() override;
    bool LockHintManagement() const { return _lockHintManipulations; }
    void SetLockHintManagement(bool v) { _lockHintManipulations = v; }

    LessonTemplate::SignType GetSignType(int taskIndex);
    engine::AudioClipPtr GetIntroSound(int taskIndex);
    engine::AudioClipPtr GetTaskSound(int taskIndex);
    engine::AudioClipPtr GetFinishSound(int taskIndex);

protected:
    std::shared_ptr<const MathKit::EquationTimings> TakeTimings() override;
    std::string WhyVoicesMissing(int index) override;
    void PrepareTask(int index) override;
    void NothingToPlay() override {}
    engine::Routine PlayIntroTaskSounds() override;
    engine::Routine FinishLevelCrnt() override;
    engine::Routine CheckNextLevelCrnt() override;

private:
    std::shared_ptr<const GameSettings> _game;
};

} // namespace GameContents::QuillonCompany_math_db34e625
