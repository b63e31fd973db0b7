// The older endless equation lesson played from its packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_c623cbd0/GameMain.h"
#include "GameContents/kits/math_kit/testing/CopyLessonTest.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::QuillonCompany_math_c623cbd0 {
// Declared here because the fixture below takes the function's address as a template argument.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_c623cbd0::test {
namespace {

class EndlessCopyLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::CopyLessonTest, GameMain, &Register> {
protected:
    EndlessCopyLessonTest() : ModuleLessonTest("math_c623cbd0") {}
};

// The lesson's sound manager stays across scene loads; its music ends with the lesson.
TEST_F(EndlessCopyLessonTest, TheSoundManagerOutlivesTheLessonAndItsMusicEndsWithIt)
{
    // The load is passed as a callback so that the shared check can repeat it and see whether the
    // manager is kept.
    ExpectSoundManagerKeptAcrossLoads([&] { return Load() != nullptr; });
}

TEST_F(EndlessCopyLessonTest, TheTasksComeRoundAgainAndTheLessonNeverFinishes)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    // The sample has two tasks. The task on screen wraps round while the current index keeps
    // counting, so level 2 shows task 0 at index 2.
    const int expected[] = {0, 1, 0, 1};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        // The introduction opens every level.
        EXPECT_TRUE(HearsWithin("intro", 200));
        ASSERT_TRUE(WaitUntilOpen(gm));
        EXPECT_EQ(gm->TaskOnScreen(), expected[level]);
        EXPECT_EQ(gm->CurrentTaskIndex(), level);
        if (level == 0) {
            Screenshot("math-c623cbd0-level", gm->Row());
            RefusedOnASign(gm);
        }
        // Read before the copies are placed, because finishing the level leads to the next start;
        // the wait below looks for a rise over this value, not for a fixed total.
        const int started = gm->LevelsStarted();
        EXPECT_EQ(PlaceEveryCopy(gm), 3);
        ASSERT_TRUE(StepUntil([&] { return gm->LevelsStarted() > started; }, 1500));
    }
    // Four levels are two full rounds of the two tasks, so a finish after the last task would
    // already have been counted.
    EXPECT_EQ(hub->Count("finish"), 0);
    ExpectNoErrorLogged();
}

TEST_F(EndlessCopyLessonTest, ACopyOfTwoFitsEitherTwoAndAPlacedOneTakesNoMore)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    const auto& row = gm->Row()->_nsList;
    auto* two = OfferedTwoForRowOfTwos(gm);
    ASSERT_TRUE(two);
    EXPECT_TRUE(gm->CheckMatch(row[0].Get(), two));
    // Neither 2 is done yet, so the copy is not bound to one place and may go to either.
    EXPECT_TRUE(gm->CheckMatch(row[1].Get(), two));
    // A copy placed on the second 2 switches its colliders off.
    DragWorld(two->GetTransform()->Position(), row[1]->GetTransform()->Position());
    // The drop takes some frames to settle, so the row is examined only after the copy reports
    // itself done, within 240 steps.
    ASSERT_TRUE(StepUntil([&] { return two->IsDone; }, 240));
    EXPECT_TRUE(row[1]->IsDone());
    for (auto* collider : row[1]->GetComponents<engine::BoxCollider2D>()) EXPECT_FALSE(collider->Enabled());
    // Only the number under the drop is done; the equal 2 beside it still waits for its own copy.
    EXPECT_FALSE(row[0]->IsDone());
}

TEST_F(EndlessCopyLessonTest, AWideRowShrinksTheParentsAndANarrowOneLeavesThemWhole)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    auto* canvasRt = dynamic_cast<engine::RectTransform*>(gm->_canvas->GetTransform());
    auto* rowRt = dynamic_cast<engine::RectTransform*>(gm->Row()->GetTransform());
    const float canvasWidth = canvasRt->SizeDelta().x;
    // The sample's row fits the canvas at its own width, so this first call must leave the scale
    // at exactly 1.
    gm->CheckFit();
    EXPECT_EQ(gm->_parentForTask->LocalScale().x, 1.0f);
    rowRt->SetSizeDelta({canvasWidth * 2, rowRt->SizeDelta().y});
    gm->CheckFit();
    // With a canvas 1000 wide the row becomes 2000, the ratio 0.5 and the expected scale 0.45. The
    // row then covers 900, which leaves a tenth of the canvas free.
    const float ratio = canvasWidth / rowRt->SizeDelta().x;
    for (const auto& parent : {gm->_parentForTask, gm->_parentForNm, gm->_parentForNMHlg})
        EXPECT_NEAR(parent->LocalScale().x, ratio * 0.9f, 1e-4f);
}

struct ShapeCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    float aspect;
    float spacing; // of the sample's slot group for that shape
};

class SlotGroupByShapeTest : public EndlessCopyLessonTest, public ::testing::WithParamInterface<ShapeCase> {};

// The scene wires no slot-group getter: the offered numbers stand in the group of the screen's shape.
TEST_P(SlotGroupByShapeTest, WithoutAGetterTheSlotsFollowTheScreenShape)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    // Set between the load and the wait, so that the level opens under the shape being tested.
    engine::Camera::Main()->SetAspect(GetParam().aspect);
    ASSERT_TRUE(WaitUntilOpen(gm));
    ASSERT_TRUE(gm->SlotGroup());
    EXPECT_EQ(gm->SlotGroup()->ElementCount(), int(gm->Offered().size()));
    // The spacing tells the two groups apart: 16 belongs to the four by three shape and 80 to the
    // two by one shape.
    EXPECT_EQ(gm->SlotGroup()->HLG()->Spacing(), GetParam().spacing);
    ExpectNoErrorLogged();
}

using ::engine::testing::PrintTo; // cases print by their fields
// The 4.0f keeps the first aspect a float division; 4 / 3 in whole numbers would give 1.
INSTANTIATE_TEST_SUITE_P(Shapes, SlotGroupByShapeTest,
                         ::testing::Values(ShapeCase{"FourByThree", 4.0f / 3, 16}, ShapeCase{"TwoByOne", 2.0f, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace GameContents::QuillonCompany_math_c623cbd0::test
