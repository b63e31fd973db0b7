/*
 * Runs jump, punch, shake, path, rotation and blendable tweens on transforms and compares where
 * they are part way and at the end with values worked out by hand. Tests advance time with
 * Step(count, seconds), so five steps of 0.1 are half of a one-second tween, and set a linear ease
 * where the value half way has to be known. Extremes reached between two checks are gathered by
 * OnUpdate callbacks that write to locals of the test. The hop and punch curves are also called
 * directly on their cores, without a tween.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/detail/EffectCores.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

class EffectTest : public test::EngineTest {
protected:
    Transform* Make(Vector3 at = {})
    {
        Transform* t = SceneObject::Create("Item")->GetTransform();
        t->SetPosition(at);
        return t;
    }
};

TEST_F(EffectTest, JumpsArcAndLand)
{
    struct Case {
        float power;
        int jumps;
    };
    // The fifth of ten steps falls on a top in each case: one jump peaks at half time, and three
    // jumps peak at 1/6, 1/2 and 5/6 of it. A negative power turns the hop upside down, so its
    // extremes are checked the other way round.
    for (Case c : {Case{2, 1}, Case{-10, 1}, Case{1.5f, 3}}) {
        Transform* t = Make(Vector3(0, 1, 0));
        float highest = -1e9f, lowest = 1e9f;
        // The callback refers to locals of this loop pass, so the one-second tween has to end
        // within the ten steps below, before those locals go.
        DOJump(t, Vector3(6, 1, 0), c.power, c.jumps, 1).SetEase(Ease::Linear).OnUpdate([&] {
            highest = std::max(highest, t->Position().y);
            lowest = std::min(lowest, t->Position().y);
        });
        Step(5, 0.1f);
        EXPECT_NEAR(t->Position().x, 3.0f, 1e-4f);
        Step(5, 0.1f);
        EXPECT_EQ(t->Position(), Vector3(6, 1, 0)) << "power " << c.power;
        if (c.power > 0) {
            EXPECT_NEAR(highest, 1 + c.power, 0.05f * c.power) << "power " << c.power;
            EXPECT_GE(lowest, 1.0f);
        } else {
            // The minus makes the tolerance positive for a negative power: 0.5 for -10, around an
            // expected low of 1 - 10 = -9.
            EXPECT_NEAR(lowest, 1 + c.power, -0.05f * c.power); // dips below the line
            EXPECT_LE(highest, 1.0f);
        }
    }
    // Hop takes the overall progress and the number of jumps and gives 1 at a top and 0 at a
    // landing. With three jumps each lasts a third, so 1/6 is the first top and 1/3 the first
    // landing.
    EXPECT_FLOAT_EQ(detail::JumpCore::Hop(0.5f, 1), 1.0f);
    EXPECT_FLOAT_EQ(detail::JumpCore::Hop(1.0f / 6.0f, 3), 1.0f);
    EXPECT_FLOAT_EQ(detail::JumpCore::Hop(1.0f / 3.0f, 3), 0.0f);

    // A jump lasting twice its reporting time: a quarter in, the block is still in the air.
    Transform* block = Make();
    DOJump(block, Vector3(4, 0, 0), 2.5f, 1, 2).SetEase(Ease::OutBack);
    Step(5, 0.1f);
    EXPECT_GT(block->Position().y, 0.5f);
    Step(15, 0.1f);
    EXPECT_EQ(block->Position(), Vector3(4, 0, 0));
}

TEST_F(EffectTest, PunchesSwingAndComeBack)
{
    Transform* t = Make(Vector3(1, 2, 0));
    t->SetLocalScale(Vector3(1, 1, 1));
    DOPunchPosition(t, Vector3(0.5f, 0, 0), 1, 10, 1).SetEase(Ease::Linear);
    DOPunchScale(t, Vector3(0.3f, 0.3f, 0.3f), 0.5f, 1, 0).SetEase(Ease::Linear);
    DOPunchRotation(t, Vector3(0, 0, 30), 1, 4, 1).SetEase(Ease::Linear);
    Step(1, 0.05f);
    EXPECT_GT(t->LocalPosition().x, 1.0f); // out along the punch first
    // Five steps of 0.05 s make 0.25 s, half of the scale punch; steps of 0.1 s would miss that
    // moment.
    Step(4, 0.05f);
    EXPECT_NEAR(t->LocalScale().x, 1.3f, 1e-3f); // one vibration: the full punch at half time
    Step(15, 0.05f);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(t->LocalEulerAngles().z, 0.0f, 1e-3f);

    // Elasticity 0 never swings back past the start; 1 does.
    float minBack0 = 0, minBack1 = 0;
    // The minimum begins at 0 and drops only when an offset points against the punch, so an exact
    // 0 afterwards means that none of the 99 samples did.
    for (int i = 1; i < 100; ++i) {
        float u = i / 100.0f;
        minBack0 = std::min(minBack0, detail::PunchCore::Offset(Vector3(1, 0, 0), 5, 0, u).x);
        minBack1 = std::min(minBack1, detail::PunchCore::Offset(Vector3(1, 0, 0), 5, 1, u).x);
    }
    EXPECT_EQ(minBack0, 0.0f);
    EXPECT_LT(minBack1, -0.3f);
}

TEST_F(EffectTest, ShakesStayInsideTheirStrengthAndComeBack)
{
    // Seeding before the shakes are made keeps whatever they draw from the shared generator the
    // same on every run.
    Random::InitState(42);
    Transform* t = Make(Vector3(3, 3, 0));
    float farthest = 0;
    bool leftPlane = false;
    DOShakePosition(t, 1, Vector3(1, 0.5f, 0), 20, 90).OnUpdate([&] {
        // Measured from the start position, each axis can be held to its own strength: 1 in x, 0.5
        // in y and 0 in z, where no move is allowed.
        Vector3 d = t->LocalPosition() - Vector3(3, 3, 0);
        farthest = std::max(farthest, d.Magnitude());
        leftPlane = leftPlane || std::fabs(d.z) > 1e-6f;
        EXPECT_LE(std::fabs(d.x), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 0.5f + 1e-4f);
    });
    Transform* r = Make();
    DOShakeRotation(r, 0.5f, 20.0f);
    Transform* s = Make();
    DOShakeScale(s, 0.5f, 0.3f, 10, 90, false);
    Step(10, 0.1f);
    EXPECT_GT(farthest, 0.2f);
    EXPECT_FALSE(leftPlane);
    EXPECT_EQ(t->LocalPosition(), Vector3(3, 3, 0));
    EXPECT_EQ(r->LocalRotation(), Quaternion::Identity());
    EXPECT_EQ(s->LocalScale(), Vector3::One());
}

TEST_F(EffectTest, PathsPassTheirWaypointsAndEndAtTheLast)
{
    // Linear: constant speed along the polyline (0,0) -> (3,0) -> (3,4), 7 units long.
    Transform* t = Make();
    std::vector<int> waypoints;
    // The object's own position opens the path and is reported as waypoint 0. At 10 units per
    // second, 0.3 s reaches the corner at 3 units, and 0.5 s reaches 5 units, which is 2 up the
    // second leg.
    DOPath(t, {Vector3(3, 0, 0), Vector3(3, 4, 0)}, 0.7f).SetEase(Ease::Linear).OnWaypointChange([&](int w) {
        waypoints.push_back(w);
    });
    Step(3, 0.1f);
    EXPECT_NEAR(t->Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(t->Position().y, 0.0f, 1e-4f);
    Step(2, 0.1f);
    EXPECT_NEAR(t->Position().y, 2.0f, 1e-4f);
    Step(2, 0.1f);
    EXPECT_EQ(t->Position(), Vector3(3, 4, 0));
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));

    // Catmull-Rom through an arc's top, side-scroller facing: it passes the middle point and
    // faces along its way.
    Transform* arc = Make(Vector3(0, 0, 0));
    float highest = -1;
    bool passedTop = false;
    DOPath(arc, {Vector3(2, 2, 0), Vector3(4, 0, 0)}, 1, PathType::CatmullRom, PathMode::Sidescroller2D, 10)
        .SetEase(Ease::Linear)
        .SetLookAhead(0.01f)
        .OnWaypointChange([&](int) {})
        .OnUpdate([&] {
            highest = std::max(highest, arc->Position().y);
            // A step need not hit x = 2 exactly, so a band around it counts as the top. The flag
            // proves that the angle check inside ran at least once.
            if (std::fabs(arc->Position().x - 2) < 0.15f) {
                passedTop = true;
                EXPECT_NEAR(Maths::DeltaAngle(0, arc->EulerAngles().z), 0.0f, 8.0f); // level at the top
            }
        });
    Step(2, 0.1f);
    float climbing = arc->EulerAngles().z; // heading up and right
    EXPECT_GT(climbing, 10.0f);
    EXPECT_LT(climbing, 80.0f);
    Step(8, 0.1f);
    EXPECT_TRUE(passedTop);
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    EXPECT_EQ(arc->Position(), Vector3(4, 0, 0));

    // A straight arc (height 0) stays on the line; closed and local paths end back home.
    Transform* straight = Make();
    DOPath(straight, {Vector3(1, 0, 0), Vector3(2, 0, 0)}, 1, PathType::CatmullRom).OnUpdate([&] {
        EXPECT_NEAR(straight->Position().y, 0.0f, 1e-4f);
    });
    Transform* parent = Make(Vector3(10, 0, 0));
    Transform* child = SceneObject::Create("Child", parent)->GetTransform();
    // The child starts at its local origin, and closing the path adds the way back there from the
    // last waypoint.
    DOLocalPath(child, {Vector3(0, 1, 0), Vector3(1, 1, 0)}, 1).SetClosed();
    Step(10, 0.1f);
    EXPECT_EQ(straight->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(child->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(child->Position(), Vector3(10, 0, 0));

    // Speed-based: 7 units at 7 per second.
    Transform* fast = Make();
    // With SetSpeedBased the 7 is a speed and not a time: the duration becomes length over speed,
    // 7 / 7 = 1 s, and the first 0.1 s covers 0.7 units.
    Tween timed = DOPath(fast, {Vector3(3, 0, 0), Vector3(3, 4, 0)}, 7).SetSpeedBased().SetEase(Ease::Linear);
    Step(1, 0.1f);
    EXPECT_NEAR(timed.Duration(), 1.0f, 1e-4f);
    EXPECT_NEAR(fast->Position().x, 0.7f, 1e-4f);

    DOPath(Make(), {}, 1);
    Step(1, 0.1f);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "a path needs at least one waypoint"));
}

TEST_F(EffectTest, RotationModes)
{
    struct Case {
        float startZ;
        Vector3 end;
        RotateMode mode;
        bool relative;
        float halfwayZ; // in [0, 360)
        float endZ;
    };
    // Half way is the start plus half the turn, brought into [0, 360). From 350 the short way to
    // 10 is +20, so half way is 360, read as 0; the relative -360 from 30 passes -150, read as
    // 210.
    const Case cases[] = {
        {350, Vector3(0, 0, 10), RotateMode::Fast, false, 0, 10},            // the short way over 0
        {0, Vector3(0, 0, 270), RotateMode::Fast, false, 315, 270},          // -90 is shorter
        {0, Vector3(0, 0, 270), RotateMode::FastBeyond360, false, 135, 270}, // the long way
        {0, Vector3(0, 0, 720), RotateMode::FastBeyond360, false, 0, 0},     // two full turns
        {30, Vector3(0, 0, -360), RotateMode::Fast, true, 210, 30},          // a relative full turn
        {10, Vector3(0, 0, 90), RotateMode::LocalAxisAdd, false, 55, 100},
        {10, Vector3(0, 0, 90), RotateMode::WorldAxisAdd, false, 55, 100},
    };
    for (const Case& c : cases) {
        Transform* t = Make();
        t->SetEulerAngles(Vector3(0, 0, c.startZ));
        DORotate(t, c.end, 1, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
        Step(5, 0.1f);
        // DeltaAngle compares across the wrap, so 359.98 passes where 0 is expected; a plain
        // difference would not.
        EXPECT_NEAR(Maths::DeltaAngle(c.halfwayZ, t->EulerAngles().z), 0.0f, 0.05f) << "case end " << c.end.z;
        Step(5, 0.1f);
        EXPECT_NEAR(Maths::DeltaAngle(c.endZ, t->EulerAngles().z), 0.0f, 0.05f) << "case end " << c.end.z;
    }

    Transform* q = Make();
    DOLocalRotateQuaternion(q, Quaternion::Euler(0, 90, 0), 1).SetEase(Ease::Linear);
    Step(5, 0.1f);
    EXPECT_NEAR(q->LocalEulerAngles().y, 45.0f, 0.05f);
}

TEST_F(EffectTest, BlendableTweensAddUp)
{
    Transform* t = Make();
    // Each tween adds only its own change, so x gets 2 - 1 = 1. The y move ends half way through
    // the others, and its 3 units have to stay.
    DOBlendableMoveBy(t, Vector3(2, 0, 0), 1).SetEase(Ease::Linear);
    DOBlendableMoveBy(t, Vector3(0, 3, 0), 0.5f).SetEase(Ease::Linear);
    DOBlendableMoveBy(t, Vector3(-1, 0, 0), 1).SetEase(Ease::Linear);
    Step(10, 0.1f);
    EXPECT_EQ(t->Position(), Vector3(1, 3, 0));

    // A shake of relative turns (-r, +2r, -r) beside another turn: the turns add up.
    Transform* r = Make();
    r->SetEulerAngles(Vector3(0, 0, 5));
    Sequence shake = Tweens::Sequence();
    shake.Append(DOBlendableRotateBy(r, Vector3(0, 0, -10), 0.1f).SetEase(Ease::Linear))
        .Append(DOBlendableRotateBy(r, Vector3(0, 0, 20), 0.2f).SetEase(Ease::Linear))
        .Append(DOBlendableRotateBy(r, Vector3(0, 0, -10), 0.1f).SetEase(Ease::Linear));
    DOBlendableLocalRotateBy(r, Vector3(0, 0, 90), 0.4f).SetEase(Ease::Linear);
    Step(1, 0.1f);
    // The first -10 is done and the 90 degree turn is a quarter through. At the end the shake has
    // cancelled itself out, leaving 5 + 90 = 95.
    EXPECT_NEAR(r->EulerAngles().z, 5 - 10 + 22.5f, 1e-2f);
    Step(3, 0.1f);
    EXPECT_NEAR(r->EulerAngles().z, 95.0f, 1e-2f);
    EXPECT_FALSE(shake.IsActive());
}

} // namespace
} // namespace engine
