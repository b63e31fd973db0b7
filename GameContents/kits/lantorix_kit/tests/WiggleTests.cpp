// The wrong answer's wiggle: its three turns and their times, the follow-up once at the end, and
// nothing left running once the object is gone.
#include "GameContents/kits/lantorix_kit/Wiggle.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

namespace GameContents::LantorixKit::test {
namespace {

class WiggleTest : public KitTest {
protected:
    // The turn about the view axis, in -180..180.
    static float Turn(engine::Transform* t)
    {
        const float z = t->LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(WiggleTest, TurnsToMinusFifteenThenPlusFifteenThenBackAndRunsTheFollowUpOnce)
{
    auto* t = Node("Piece", {0, 0, 0})->GetTransform();
    int ran = 0;
    Wiggle(t, [&ran] { ++ran; });
    Step(Frames(0.15f));
    EXPECT_NEAR(Turn(t), -15.0f, 0.5f);
    Step(Frames(0.3f));
    EXPECT_NEAR(Turn(t), 15.0f, 0.5f);
    EXPECT_EQ(ran, 0);
    Step(Frames(0.15f) + 2);
    EXPECT_NEAR(Turn(t), 0.0f, 0.5f);
    EXPECT_EQ(ran, 1);
    Step(Frames(1.0f));
    EXPECT_EQ(ran, 1);
}

TEST_F(WiggleTest, DiesWithItsObjectWithoutTheFollowUp)
{
    auto* obj = Node("Piece", {0, 0, 0});
    int ran = 0;
    Wiggle(obj->GetTransform(), [&ran] { ++ran; });
    Step(Frames(0.2f));
    engine::Object::Destroy(obj);
    Step(Frames(1.0f));
    EXPECT_EQ(ran, 0);
}

TEST_F(WiggleTest, NoTransformDoesNothing)
{
    int ran = 0;
    Wiggle(nullptr, [&ran] { ++ran; });
    Step(Frames(1.0f));
    EXPECT_EQ(ran, 0);
}

} // namespace
} // namespace GameContents::LantorixKit::test
