// The editor-made waypoint path: one tween along its points in its duration, replaceable points,
// a new play killing the old one.
#include "engine/tween/TweenPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TweenPathTest : public test::EngineTest {};

TEST_F(TweenPathTest, ThePathRunsThroughItsPointsInItsDurationAndItsPointsCanBeReplaced)
{
    auto* obj = SceneObject::Create("Car");
    auto* path = obj->AddComponent<TweenPath>();
    path->waypoints = {{2, 0, 0}, {2, 2, 0}};
    path->duration = 1.0f;
    ASSERT_TRUE(path->Play().IsActive());
    EXPECT_TRUE(path->IsPlaying());
    // Step gets no frame length here; 30 default frames come to about half of the 1 s duration,
    // hence the wide tolerance of 0.1.
    Step(30);
    const Vector3 half = obj->GetTransform()->Position();
    EXPECT_NEAR(half.x, 2.0f, 0.1f) << "half way along a path of two equal legs: at the corner";
    EXPECT_NEAR(half.y, 0.0f, 0.1f);
    // 62 frames in all, a little more than the duration needs, so the end is reached exactly.
    Step(32);
    EXPECT_EQ(obj->GetTransform()->Position(), Vector3(2, 2, 0));
    EXPECT_FALSE(path->IsPlaying());

    // New points: the next play follows them, from where the object stands.
    path->SetWaypoints({{0, 2, 0}});
    path->Play();
    Step(62);
    EXPECT_EQ(obj->GetTransform()->Position(), Vector3(0, 2, 0));
}

TEST_F(TweenPathTest, APlayKillsTheRunningPathAndAnEmptyPathPlaysNothing)
{
    auto* obj = SceneObject::Create("Car");
    auto* path = obj->AddComponent<TweenPath>();
    path->waypoints = {{10, 0, 0}};
    path->duration = 1.0f;
    PathTween first = path->Play();
    Step(10);
    // The points change while the first path is still running; the kill is expected from the Play
    // that follows, and the handle kept in `first` shows it.
    path->SetWaypoints({{0, -5, 0}});
    path->Play();
    EXPECT_FALSE(first.IsActive()) << "only one path runs";
    Step(62);
    EXPECT_NEAR(obj->GetTransform()->Position().y, -5.0f, 1e-4f);
    // An empty list is not an error for the caller: Play gives back an inactive handle and logs a
    // message.
    path->SetWaypoints({});
    EXPECT_FALSE(path->Play().IsActive());
    EXPECT_TRUE(log->Contains("has no waypoints"));
}

TEST_F(TweenPathTest, AutoPlayStartsWithTheObjectAndDestroyingItKillsThePath)
{
    auto* obj = SceneObject::Create("Car");
    // Inactive while it is set up, so the waypoints and autoPlay are in place before the component
    // starts.
    obj->SetActive(false);
    auto* path = obj->AddComponent<TweenPath>();
    path->waypoints = {{1, 1, 0}};
    path->autoPlay = true;
    obj->SetActive(true);
    Step();
    EXPECT_TRUE(path->IsPlaying());
    // The handle is copied out first, because the component goes away with its object.
    PathTween running = path->Current();
    Object::Destroy(obj);
    Step();
    EXPECT_FALSE(running.IsActive());
}

} // namespace
} // namespace engine
