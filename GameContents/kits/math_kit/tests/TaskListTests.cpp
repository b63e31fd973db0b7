/*
 * Checks how equation texts become number and sign elements, how a level's list turns authored
 * texts and random recipes into tasks, and how the plain text list fills and serves its entries.
 * Random draws are tested in two ways: recipes narrow enough to leave one equation are compared as
 * text, and wider ones are drawn many times and their bounds, highest values or counts checked.
 * Those wider draws go back through the parser, so a parsing error shows up there too.
 */
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace GameContents::MathKit::test {
namespace {

using ::testing::ElementsAre;
using N = Element;

class TaskListTest : public engine::test::EngineTest {};

TEST_F(TaskListTest, TextsParseIntoNumbersAndSignsAsWritten)
{
    struct Case {
        const char* text;
        ElementList elements;
    };
    // A sign the parser does not know, such as the x in "3x4=12", is kept as an element with
    // SignType::None.
    const auto P = N::Sign(SignType::Plus), M = N::Sign(SignType::Minus), E = N::Sign(SignType::Equals),
               X = N::Sign(SignType::None);
    // White space is dropped before digits are joined, so "1 2" reads as 12, and the tab, the
    // no-break space and the em space count as white space too. Neither arithmetic nor form is
    // judged: "1 2+3=15" needs no checking to pass, and "+-=" parses without a number.
    const Case cases[] = {
        {"12 + 5 = 17", {N::Number(12), P, N::Number(5), E, N::Number(17)}},
        {"1 2+3=15", {N::Number(12), P, N::Number(3), E, N::Number(15)}},
        {"1\t2+\u00a03\u2003=15", {N::Number(12), P, N::Number(3), E, N::Number(15)}},
        {"3x4=12", {N::Number(3), X, N::Number(4), E, N::Number(12)}},
        {"+-=", {P, M, E}},
        {"007-3", {N::Number(7), M, N::Number(3)}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The stale 99 shows that the parser replaces what the list held; for the empty text the
        // list must come back empty.
        ElementList out{N::Number(99)};
        ASSERT_TRUE(EquationText::ConvertToArrayList(c.text, out));
        EXPECT_EQ(out, c.elements);
    }
    ElementList out;
    // The number is too large for a 32-bit int, so the parse fails as a whole.
    EXPECT_FALSE(EquationText::ConvertToArrayList("99999999999+1=2", out));
    // The oldest copies know no minus.
    ASSERT_TRUE(EquationText::ConvertToArrayList("5-2=3", out, false));
    // With minus switched off the character still yields an element, so None and Equals make the
    // two signs counted below.
    EXPECT_EQ(out[1], X);
    int signs = 0, numbers = 0;
    EquationText::CountSignsAndNumbers(out, signs, numbers);
    EXPECT_EQ(signs, 2);
    EXPECT_EQ(numbers, 3);
}

TEST_F(TaskListTest, InitialisingKeepsTextTasksAsAuthoredAndDrawsRandomOnes)
{
    TaskListForLevel list;
    list._taskForLevelList.resize(4);
    list._taskForLevelList[0]._taskStr = "12 + 5 = 17";
    list._taskForLevelList[0]._hiddenResult = true;
    list._taskForLevelList[1]._taskStr = "99999999999+1=2";
    list._taskForLevelList[2]._randomTask = {SignType::Plus, 1, 2, 0, true};
    list._taskForLevelList[3]._randomTask = {SignType::Equals, 1, 5, 0, true};
    list.InitializeAllTasks();
    EXPECT_TRUE(log->Contains("Task is not valid by string. inex: 99999999999+1=2"));
    ASSERT_EQ(list.Count(), 3) << "the bad task is left out, the rest still served";

    // Removing the bad entry closes the gap: the recipes authored at 2 and 3 are now served at 1
    // and 2.
    auto* text = list.GetTask(0);
    EXPECT_THAT(text->GetNumbersListAsCopy(), ElementsAre(12, 5, 17));
    EXPECT_THAT(text->GetSignTypesAsCopy(), ElementsAre(SignType::Plus, SignType::Equals));
    EXPECT_FALSE(text->RandomHidden());
    EXPECT_TRUE(text->HiddenResult());
    auto* random = list.GetTask(1);
    // With a maximum of 2 and zero ruled out, 1+1=2 is the one possible sum.
    EXPECT_EQ(random->TaskStr(), "1+1=2");
    EXPECT_TRUE(random->RandomHidden());
    // A recipe whose sign is Equals draws no equation, yet its task stays in the list and is
    // counted.
    auto* empty = list.GetTask(2);
    EXPECT_EQ(empty->TaskStr(), "");
    EXPECT_TRUE(empty->GetAsArrayListReadOnly().empty());
    EXPECT_EQ(list.GetTask(3), nullptr);
    EXPECT_TRUE(log->Contains("TaskListForLevel: no task 3 of 3"));
}

TEST_F(TaskListTest, TheGeneratorsDrawWithinTheirBounds)
{
    struct Case {
        SignType sign;
        int maxNum;
        bool restrictZero;
        const char* always;
    };
    // Each recipe leaves one possible equation. A maximum of 1 without zero allows no sum, and the
    // last case fixes what comes out then: 1+1=2, above the maximum.
    for (const Case& c : {Case{SignType::Plus, 2, true, "1+1=2"}, Case{SignType::Minus, 2, true, "2-1=1"},
                          Case{SignType::Plus, 1, false, "0+1=1"}, Case{SignType::Minus, 1, false, "1-1=0"},
                          Case{SignType::Plus, 1, true, "1+1=2"}}) {
        SCOPED_TRACE(c.always);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(TaskListForLevel::CreateRandomTaskString({c.sign, 1, c.maxNum, 0, c.restrictZero}), c.always);
    }
    for (int i = 0; i < 200; ++i) {
        ElementList e;
        ASSERT_TRUE(EquationText::ConvertToArrayList(TaskListForLevel::CreateRandomTaskString({SignType::Minus, 1, 9, 0, true}), e));
        // A drawn equation parses into five elements: operands at 0 and 2, the sign at 1, equals
        // at 3 and the result at 4. In a difference the maximum bounds the first operand, and
        // ruling out zero keeps the result at 1 or more.
        EXPECT_LE(e[0].number, 9);
        EXPECT_GE(e[4].number, 1);
        EXPECT_EQ(e[0].number - e[2].number, e[4].number);
    }
    // The endless copy's coin: differences up to maxNum, sums up to maxPlusResult, both kinds seen.
    int plus = 0, minus = 0;
    for (int i = 0; i < 400; ++i) {
        ElementList e;
        ASSERT_TRUE(EquationText::ConvertToArrayList(
            TaskListForLevel::CreateRandomTaskStringByCoin({SignType::None, 1, 5, 9, true}), e));
        if (e[1].sign == SignType::Plus) {
            ++plus;
            EXPECT_LE(e[4].number, 9);
        } else {
            ++minus;
            EXPECT_LE(e[0].number, 5);
        }
    }
    // A fair toss gives about 200 of each kind in 400 draws, so a limit of 100 leaves wide room
    // for chance.
    EXPECT_GT(plus, 100);
    EXPECT_GT(minus, 100);
}

TEST_F(TaskListTest, RandomEquationsReachTheLevelsMaximumResult)
{
    // The upper bound is inclusive: a sum's result, a difference's minuend, up to the maximum itself.
    for (SignType sign : {SignType::Plus, SignType::Minus}) {
        SCOPED_TRACE(sign == SignType::Plus ? "plus" : "minus");
        int highest = 0;
        for (int i = 0; i < 300; ++i) {
            ElementList e;
            ASSERT_TRUE(EquationText::ConvertToArrayList(TaskListForLevel::CreateRandomTaskString({sign, 1, 5, 0, true}), e));
            const int result = sign == SignType::Plus ? e[4].number : e[0].number;
            EXPECT_LE(result, 5);
            // Keeping the highest value lets the test fail both ways: on a draw above 5, and on a
            // range that stops at 4.
            highest = std::max(highest, result);
        }
        EXPECT_EQ(highest, 5);
    }
    int highestSum = 0, highestMinuend = 0;
    // Twice the draws of the loop above, as the toss shares them between the two kinds. The limits
    // differ, 6 for sums and 4 for differences, so swapping them would show.
    for (int i = 0; i < 600; ++i) {
        ElementList e;
        ASSERT_TRUE(EquationText::ConvertToArrayList(
            TaskListForLevel::CreateRandomTaskStringByCoin({SignType::None, 1, 4, 6, true}), e));
        if (e[1].sign == SignType::Plus) highestSum = std::max(highestSum, e[4].number);
        else highestMinuend = std::max(highestMinuend, e[0].number);
    }
    EXPECT_EQ(highestSum, 6);
    EXPECT_EQ(highestMinuend, 4);
}

TEST_F(TaskListTest, TheEndlessListRedrawsItsRecipeAndTossesWhichNumberHides)
{
    TaskListForLevel list;
    list._draw = TaskDraw::Coin;
    list._taskForLevelList.resize(1);
    list._taskForLevelList[0]._randomTask = {SignType::None, 1, 9, 9, true};
    int hiddenResult = 0;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(list.InitializeTask(0));
        auto* task = list.GetTask(0);
        // Exactly one of the two flags is set: either the result hides or a random number does.
        EXPECT_NE(task->HiddenResult(), task->RandomHidden());
        hiddenResult += task->HiddenResult();
        EXPECT_EQ(task->GetNumbersListAsCopy().size(), 3u);
    }
    // About 100 of 200 are expected from an even toss; the limits only rule out a one-sided one.
    EXPECT_GT(hiddenResult, 50);
    EXPECT_LT(hiddenResult, 150);
    // A recipe with a sign is a text task in this copy.
    list._taskForLevelList[0]._randomTask.signType = SignType::Plus;
    list._taskForLevelList[0]._taskStr = "2+2=4";
    ASSERT_TRUE(list.InitializeTask(0));
    EXPECT_EQ(list.GetTask(0)->TaskStr(), "2+2=4");
}

TEST_F(TaskListTest, TextListsServeByIndexAndFillForASum)
{
    TaskTextList list;
    list._maxSum = 5;
    list.CreateForMaxSumEditor();
    // Each split comes with its mirror image, smaller first number first. An even sum has its
    // middle split once, as 2+2=4 below, and a sum of 1 has no split into two positive numbers.
    // Each call replaces the earlier list.
    EXPECT_THAT(list._taskList, ElementsAre("1+4=5", "4+1=5", "2+3=5", "3+2=5"));
    list._maxSum = 4;
    list.CreateForMaxSumEditor();
    EXPECT_THAT(list._taskList, ElementsAre("1+3=4", "3+1=4", "2+2=4"));
    list._maxSum = 1;
    list.CreateForMaxSumEditor();
    EXPECT_TRUE(list._taskList.empty());

    list._taskList = {"2+2=4", "1+3=4"};
    ElementList out;
    EXPECT_FALSE(list.GetTask(2, out));
    // The message names the index here, where the level list's names the task text.
    EXPECT_TRUE(log->Contains("Task is not valid by string. inex: 2"));
    list._wrapIndex = true;
    // With wrapping on, the index is taken modulo the size, also below zero: for two entries 3
    // gives 1 and -4 gives 0.
    ASSERT_TRUE(list.GetTask(3, out));
    EXPECT_EQ(out[0], N::Number(1));
    ASSERT_TRUE(list.GetTask(-4, out));
    EXPECT_EQ(out[0], N::Number(2));
}

} // namespace
} // namespace GameContents::MathKit::test
