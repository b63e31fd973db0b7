/*
 * Drives a TweenAnimation with a Path entry frame by frame and checks where its object stands.
 * Each test pushes an entry into the component's list, calls RestartPaths to start it and then
 * uses Step to move time on before reading the position. The return value of RestartPaths tells
 * the two cases apart: 1 for the entry with waypoints, 0 for the one without.
 */
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {
namespace {

class TweenAnimationPathTest : public test::EngineTest {};

// A path entry flies its object through the world waypoints in its duration, can be read back,
// and starts again from where it began each time it is restarted.
TEST_F(TweenAnimationPathTest, APathEntryPassesItsWaypointsAndRestartsFromItsStart)
{
    auto* ball = SceneObject::Create("Ball");
    ball->GetTransform()->SetPosition({0, 0, 0});
    auto* paths = ball->AddComponent<TweenAnimation>();
    TweenAnimation::Entry entry;
    entry.id = "fly";
    entry.kind = TweenAnimation::Kind::Path;
    entry.waypoints = {{2, 0, 0}, {2, 2, 0}};
    entry.duration = 2;
    entry.ease = Ease::Linear;
    paths->tweens.push_back(entry);
    // The result is a pointer that is null when there are no path points, so this stops the test
    // before the dereference below.
    ASSERT_NE(paths->PathWaypoints(), nullptr);
    EXPECT_EQ(paths->PathWaypoints()->size(), 2u);
    Step(3, 0.1f);
    EXPECT_EQ(ball->GetTransform()->Position(), Vector3(0, 0, 0)) << "paused at its start until restarted";

    EXPECT_EQ(paths->RestartPaths(), 1);
    // Ten frames make 1 s of the 2 s: 2 of the 4 units.
    Step(10, 0.1f);
    EXPECT_NEAR(ball->GetTransform()->Position().x, 2.0f, 1e-3f) << "half the way: the first corner";
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.0f, 1e-3f);
    // 2.2 s in all, past the end.
    Step(12, 0.1f);
    EXPECT_NEAR(ball->GetTransform()->Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(ball->GetTransform()->Position().y, 2.0f, 1e-3f) << "the last waypoint";

    EXPECT_EQ(paths->RestartPaths(), 1);
    // A frame of no length applies the restarted path without moving along it.
    Step(1, 0.0f);
    EXPECT_NEAR(ball->GetTransform()->Position().x, 0.0f, 1e-3f) << "a restart begins where the path began";
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.0f, 1e-3f);
}

TEST_F(TweenAnimationPathTest, APathWithoutWaypointsMakesNoTweenAndTheOthersHaveNoWaypoints)
{
    auto* object = SceneObject::Create("Still");
    auto* paths = object->AddComponent<TweenAnimation>();
    EXPECT_EQ(paths->PathWaypoints(), nullptr);
    TweenAnimation::Entry entry;
    entry.kind = TweenAnimation::Kind::Path;
    paths->tweens.push_back(entry);
    EXPECT_EQ(paths->RestartPaths(), 0);
    Step(2, 0.1f);
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(0, 0, 0));
}

} // namespace
} // namespace engine
