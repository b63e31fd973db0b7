#pragma once
// Test support for the older equation lessons: a level played by touches, wrong drops first,
// then every copy placed where the lesson's hint points.
#include "GameContents/kits/math_kit/lesson/CopyEquationLesson.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/Sign.h"
#include "GameContents/kits/math_kit/testing/MathLessonTest.h"

namespace GameContents::MathKit::test {

class CopyLessonTest : public MathLessonTest {
protected:
    bool WaitUntilOpen(CopyEquationLesson* gm, int frames = 600)
    {
        return StepUntil([&] { return gm->NumbersInPlace() && gm->TouchesOpen(); }, frames);
    }

    // A copy dropped on a sign of the row: the refusal, the copy home, the level as it was.
    void RefusedOnASign(CopyEquationLesson* gm)
    {
        auto* nm = gm->Offered()[0].Get();
        auto* sign = gm->Row()->_signList[0].Get();
        // The older rows' signs and numbers only restart the hint countdown when pressed.
        for (const auto& s : gm->Row()->_signList) EXPECT_TRUE(s->_pressRestartsHintsOnly);
        for (const auto& n : gm->Row()->_nsList) EXPECT_TRUE(n->_pressRestartsHintsOnly);
        const auto home = nm->GetTransform()->Position();
        DragWorld(home, sign->GetTransform()->Position());
        EXPECT_TRUE(HearsWithin("wrong", 30)) << "a wrong drop plays the refusal";
        EXPECT_TRUE(ComesHome(nm, home));
        EXPECT_FALSE(nm->IsDone);
    }

    // The offered 2 of a task whose row opens with two 2s; null, with a failure, when the row
    // opens otherwise or no 2 is offered.
    NumberMovable* OfferedTwoForRowOfTwos(CopyEquationLesson* gm)
    {
        const auto& row = gm->Row()->_nsList;
        if (row.size() < 2) {
            ADD_FAILURE() << "the row holds " << row.size() << " numbers";
            return nullptr;
        }
        EXPECT_EQ(row[0]->MyNumber(), 2);
        EXPECT_EQ(row[1]->MyNumber(), 2);
        if (row[0]->MyNumber() != 2 || row[1]->MyNumber() != 2) return nullptr;
        for (const auto& nm : gm->Offered())
            if (nm->MyNumber() == 2) return nm.Get();
        return nullptr;
    }

    // Places every copy where the hint points; returns the right drops made.
    int PlaceEveryCopy(CopyEquationLesson* gm)
    {
        int drops = 0;
        const int numbers = int(gm->Row()->_nsList.size());
        for (int i = 0; i < numbers; ++i) {
            engine::Vector2 start, end;
            engine::SceneObject* onHint = nullptr;
            if (!gm->GetHintPositions(start, end, onHint) || !onHint) break;
            auto* nm = onHint->GetComponent<NumberMovable>();
            DragWorld(nm->GetTransform()->Position(), {end.x, end.y, 0});
            if (!StepUntil([&] { return nm->IsDone; }, 240)) break;
            ++drops;
        }
        return drops;
    }
};

} // namespace GameContents::MathKit::test
