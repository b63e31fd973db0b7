// The pond: fish swimming between the turning lines, the catch from aim to bucket, taps while
// the fisher is busy, the fish brought in after a catch and the reuse of a caught one.
#include "GameContents/tappable_kit/tests/FishingScene.h"

namespace GameContents::TappableKit::test {
namespace {

// Two fish swim in opposite directions, so both turning lines and the effect of a turned start are
// seen in one run.
TEST_F(PondTest, FishSwimBetweenTheFactorysTurningLinesAndATurnedFishSwimsLeftFirst)
{
    MakePond();
    Wake();
    EXPECT_FLOAT_EQ(right->maxX, 1300);
    EXPECT_FLOAT_EQ(right->minX, 300);
    EXPECT_EQ(right->bucket, (engine::Vector2{1450, 850}));
    Step();
    // The target takes its x from a turning line and its y from the fish's own height, 300 for one
    // and 500 for the other.
    EXPECT_EQ(right->dir, (engine::Vector3{1300, 300, 0}));
    EXPECT_EQ(left->dir, (engine::Vector3{300, 500, 0})) << "turned about its vertical axis: left first";
    Step(Frames(1));
    // Both fish cover about 166 units in Frames(1), from 700 rightwards and from 900 leftwards.
    EXPECT_NEAR(right->GetTransform()->Position().x, 700 + 166, 4);
    EXPECT_NEAR(left->GetTransform()->Position().x, 900 - 166, 4);
    // Past the right line it turns and heads for the left one.
    Step(Frames(3));
    // From about 866 the line at 1300 is 434 units away. Three more spans of 166 make 498, so the
    // fish has turned and is some 64 units back.
    EXPECT_TRUE(right->Turned());
    EXPECT_EQ(right->dir, (engine::Vector3{300, 300, 0}));
    EXPECT_LT(right->GetTransform()->Position().x, 1300.0f);
}

TEST_F(PondTest, AFishTappedBeforeFishingStartsKeepsSwimmingAndOnlyTheHintCountsAfresh)
{
    MakePond();
    Wake();
    checker->StartHintCheck();
    EXPECT_EQ(cursor->startPos, (engine::Vector3{800, 400, 0}));
    // The wait lets the countdown run down, so a value near 8 after the tap shows that it was
    // restarted.
    Step(Frames(3));
    TapFish(right);
    EXPECT_TRUE(right->moving) << "the fisher is busy until the task is spoken";
    EXPECT_NEAR(cursor->timeLeft, 8.0f, 0.05f);
}

TEST_F(PondTest, ATappedFishIsAimedAtPulledInAndJumpsIntoTheBucketAndAnotherComesIn)
{
    MakePond(0);
    Wake();
    Step();
    // The fisher is busy until this call, and a tap before it would catch nothing.
    fisher->StartFishing();
    // The resting pose is recorded before the tap, so that the end of the catch can be compared
    // with it exactly.
    const auto rodAngle = fisher->rod->LocalEulerAngles();
    const auto hookAt = fisher->hook->Position();
    const auto rodSize = fisher->rod->SizeDelta();
    TapFish(right);
    EXPECT_TRUE(fisher->busy);
    EXPECT_FALSE(right->moving);
    EXPECT_NE(fisher->rod->LocalEulerAngles(), rodAngle) << "the rod turned toward the fish";
    // A second fish tapped meanwhile keeps swimming and stays catchable.
    TapFish(left);
    EXPECT_TRUE(left->moving);
    // This stops in the middle of the catch, while the line is still longer than at rest.
    Step(Frames(0.2f) + Frames(0.5f));
    EXPECT_GT(fisher->rod->SizeDelta().x, rodSize.x) << "the line shot out";
    // The catch ends when `busy` clears; the frame limit makes a stuck catch fail instead of
    // looping on.
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    EXPECT_LE((engine::Vector2{right->GetTransform()->Position().x, right->GetTransform()->Position().y} - right->bucket).Magnitude(), 0.5f);
    EXPECT_EQ(fisher->rod->LocalEulerAngles(), rodAngle) << "back to rest";
    EXPECT_EQ(fisher->hook->Position(), hookAt);
    EXPECT_EQ(fisher->rod->SizeDelta(), rodSize);
    ASSERT_EQ(factory->freefishes.size(), 1u);
    EXPECT_EQ(factory->freefishes[0].Get(), right) << "waits in the bucket";
    // The new fish: a copy, at the spawn area's point, swimming.
    auto copies = engine::SceneObject::FindObjectsOfType<Fish>();
    // Two fish from the scene and one copy: the caught fish still exists, so it is counted too.
    ASSERT_EQ(copies.size(), 3u);
    Fish* brought = nullptr;
    for (auto* f : copies)
        if (f != right && f != left) brought = f;
    ASSERT_TRUE(brought);
    EXPECT_TRUE(brought->moving);
    EXPECT_NEAR(brought->GetTransform()->Position().y, 300, 1) << "a spawn area of height 0: its centre";
}

TEST_F(PondTest, ASecondCatchReusesTheFishInTheBucketWhichKeepsItsOldTarget)
{
    MakePond(0);
    Wake();
    Step();
    fisher->StartFishing();
    TapFish(right);
    // The target is read after the tap, when the fish has stopped, and is compared once it swims
    // again.
    const auto target = right->dir;
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    Step(2);
    TapFish(left);
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    Step(2);
    EXPECT_TRUE(right->moving) << "reused";
    EXPECT_EQ(right->dir, target) << "it keeps the target it had when caught";
    // The fish is already swimming when it is measured, so the tolerance leaves room for the
    // distance covered.
    EXPECT_NEAR(right->GetTransform()->Position().x, 400, 12);
    // The list holds one fish again: `right` left it to be reused and `left` took its place.
    ASSERT_EQ(factory->freefishes.size(), 1u);
    EXPECT_EQ(factory->freefishes[0].Get(), left);
}

TEST_F(PondTest, TheFisherPlaysItsTapOnceAtATimeWhenReady)
{
    MakePond();
    Wake();
    Step();
    // The same tap is made before and after StartFishing, so readiness is the only difference
    // between the two results.
    TapAt(fisher->GetTransform()->Position());
    EXPECT_FALSE(fisher->animated) << "busy before the task has been spoken";
    fisher->StartFishing();
    TapAt(fisher->GetTransform()->Position());
    EXPECT_TRUE(fisher->animated);
    ASSERT_TRUE(StepUntil([&] { return !fisher->animated; }, Frames(1)));
    EXPECT_EQ(fisher->skeleton->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "idle");
}

TEST_F(PondTest, EmptyListsAreLoggedAndACatchThenBringsNoFish)
{
    MakePond();
    // The lists are emptied before Wake so that the factory wakes without them and logs both
    // warnings.
    factory->fishes.clear();
    factory->spawns.clear();
    factory->fishes.clear();
    // The fish in the scene are still subscribed by hand, as a scene without the list would not be.
    Wake();
    EXPECT_TRUE(log->Contains("no fish; no fish will be brought in"));
    EXPECT_TRUE(log->Contains("no spawn areas"));
    // This connection lets the fish be caught although the factory has no list to work from.
    right->OnHooked.Add(fisher, &Fisher::CatchFish);
    Step();
    fisher->StartFishing();
    TapFish(right);
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    // The count stays at 2 because no copy was made, yet the caught fish is still put on the free
    // list.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 2u);
    EXPECT_EQ(factory->freefishes.size(), 1u);
}

} // namespace
} // namespace GameContents::TappableKit::test
