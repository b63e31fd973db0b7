#pragma once
// Test support for the covered-number lessons: one level played by touches, wrong drops first.
#include "GameContents/kits/math_kit/lesson/CoveredEquationLesson.h"
#include "GameContents/kits/math_kit/testing/MathLessonTest.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/Hidden.h"

#include <set>

namespace GameContents::MathKit::test {

class CoveredLessonTest : public MathLessonTest {
protected:
    bool WaitUntilPresented(CoveredEquationLesson* gm, int frames = 600)
    {
        return StepUntil([&] { return gm->NumbersInPlace() && gm->TaskSoundPlayed() && gm->TouchesOpen(); }, frames);
    }

    // The right piece and the gap, named by the lesson's own hint.
    static bool RightAndGap(CoveredEquationLesson* gm, NumberMovable*& right, Hidden*& gap)
    {
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        if (!gm->GetHintPositions(start, end, onHint) || !onHint) return false;
        right = onHint->GetComponent<NumberMovable>();
        gap = gm->Row()->hiddensList[0].Get();
        return right && gap;
    }

    // Plays the level on screen once presented: wrong drops on the gap and on a fixed number are
    // refused, then the right number fills the gap. Returns the gap.
    Hidden* PlayLevel(CoveredEquationLesson* gm)
    {
        NumberMovable* right = nullptr;
        Hidden* gap = nullptr;
        if (!RightAndGap(gm, right, gap)) {
            ADD_FAILURE() << "no hint names the right number";
            return nullptr;
        }
        const auto& offered = gm->Offered();
        EXPECT_EQ(int(offered.size()), int(gm->Row()->_nsList.size()));
        EXPECT_EQ(offered[0].Get(), right) << "the right number stands in slot 0";
        // The offered numbers never repeat a value of the equation but the answer.
        std::set<int> rowValues;
        for (const auto& ns : gm->Row()->_nsList) rowValues.insert(ns->MyNumber());
        for (std::size_t i = 1; i < offered.size(); ++i) EXPECT_FALSE(rowValues.contains(offered[i]->MyNumber()));

        const int index = gm->CurrentTaskIndex();
        NumberMovable* wrong = offered[1].Get();
        const auto home = wrong->GetTransform()->Position();
        DragWorld(home, gap->GetTransform()->Position());
        EXPECT_TRUE(HearsWithin("wrong", 30)) << "a wrong drop plays the refusal";
        EXPECT_TRUE(ComesHome(wrong, home));
        EXPECT_FALSE(gap->IsDone());
        EXPECT_EQ(gm->CurrentTaskIndex(), index);
        for (const auto& still : gm->Row()->_nsList) {
            if (!still->GetSceneObject()->ActiveInHierarchy()) continue;
            DragWorld(home, still->GetTransform()->Position());
            EXPECT_TRUE(ComesHome(wrong, home));
            EXPECT_FALSE(gap->IsDone());
            break;
        }
        DragWorld(right->GetTransform()->Position(), gap->GetTransform()->Position());
        EXPECT_TRUE(StepUntil([&] { return gap->IsDone(); }, 240)) << "the right number fills the gap";
        return gap;
    }
};

} // namespace GameContents::MathKit::test
