#pragma once
// Test support for the word problems: taps on the objects, a wrong piece refused by the answer
// box, and the piece the lesson's own hint names dropped into it.
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/math_kit/counting/AnswerBox.h"
#include "GameContents/kits/math_kit/lesson/WordProblemLessonBase.h"
#include "GameContents/kits/math_kit/testing/MathLessonTest.h"

#include "engine/input/InputSimulator.h"

namespace GameContents::MathKit::test {

class WordProblemLessonTest : public MathLessonTest {
protected:
    void TapWorld(engine::Vector3 at)
    {
        engine::InputSimulator::Tap(LessonTemplate::testing::ScreenOf(at));
        Step(3);
    }

    // The piece the hint names, or null.
    static engine::SceneObject* RightPiece(WordProblemLessonBase* gm)
    {
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        return gm->GetHintPositions(start, end, onHint) ? onHint : nullptr;
    }

    // A wrong piece dropped on the box: the refusal, the piece home, the level unchanged.
    void RefusedByTheBox(WordProblemLessonBase* gm, engine::Component* wrong)
    {
        const int index = gm->CurrentTaskIndex();
        const auto home = wrong->GetTransform()->Position();
        DragWorld(home, gm->_answerBox->GetTransform()->Position());
        EXPECT_TRUE(HearsWithin("wrong", 30)) << "a wrong drop plays the refusal";
        EXPECT_TRUE(ComesHome(wrong, home));
        EXPECT_FALSE(gm->_answerBox->IsDone());
        EXPECT_FALSE(gm->LevelFinishing());
        EXPECT_EQ(gm->CurrentTaskIndex(), index);
    }

    // Left alone once the question has ended, the hint hand shows the way to the box.
    void HintShowsWhenLeftAlone(WordProblemLessonBase* gm)
    {
        auto* hints = LessonTemplate::HintsManager::Inst();
        ASSERT_TRUE(hints);
        ASSERT_TRUE(StepUntil([&] { return gm->TaskSoundPlayed(); }, 600));
        EXPECT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, int((hints->_hintTimeOut + 1) * 60)));
        EXPECT_TRUE(RightPiece(gm));
    }

    // The right piece dropped into the box; true once the level's end has begun.
    bool AnswerRight(WordProblemLessonBase* gm)
    {
        auto* right = RightPiece(gm);
        if (!right) return false;
        DragWorld(right->GetTransform()->Position(), gm->_answerBox->GetTransform()->Position());
        return StepUntil([&] { return gm->LevelFinishing(); }, 240);
    }
};

} // namespace GameContents::MathKit::test
