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
    // Waits for the level to stand ready, its answer covered on every frame of the way.
    bool WaitUntilPresented(CoveredEquationLesson* gm, int frames = 600)
    {
        bool shownEarly = false;
        const bool ready = StepUntil(
            [&] {
                // A solved row still fading out has had its answer.
                auto* row = gm->Row();
                const bool open = row && !row->hiddensList.empty() && row->hiddensList[0] && !row->hiddensList[0]->IsDone();
                if (open && !AnswerCovered(gm)) shownEarly = true;
                return gm->NumbersInPlace() && gm->TaskSoundPlayed() && gm->TouchesOpen();
            },
            frames);
        EXPECT_FALSE(shownEarly) << "the row showed its covered number before the child gave it";
        return ready;
    }

    // The covered number of the row on the screen is not drawn: the child has still to give it.
    static ::testing::AssertionResult AnswerCovered(CoveredEquationLesson* gm)
    {
        auto* row = gm->Row();
        if (!row) return ::testing::AssertionFailure() << "no row";
        const int at = row->CoveredIndex();
        if (at < 0 || at >= int(row->_nsList.size()) || !row->_nsList[std::size_t(at)])
            return ::testing::AssertionFailure() << "the row covers no number (" << at << ")";
        auto* covered = row->_nsList[std::size_t(at)].Get();
        if (covered->GetSceneObject()->ActiveInHierarchy())
            return ::testing::AssertionFailure() << "the covered " << covered->MyNumber() << " is drawn";
        return ::testing::AssertionSuccess();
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

        EXPECT_TRUE(AnswerCovered(gm));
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
        EXPECT_TRUE(AnswerCovered(gm)) << "after the wrong drops";
        DragWorld(right->GetTransform()->Position(), gap->GetTransform()->Position());
        EXPECT_TRUE(StepUntil([&] { return gap->IsDone(); }, 240)) << "the right number fills the gap";
        const int at = gm->Row()->CoveredIndex();
        EXPECT_TRUE(gm->Row()->_nsList[std::size_t(at)]->GetSceneObject()->ActiveInHierarchy())
            << "the given number shows in the gap";
        return gap;
    }
};

} // namespace GameContents::MathKit::test
