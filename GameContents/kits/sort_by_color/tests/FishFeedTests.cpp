// The fish-feed step through the frame loop: fish that wander and swim to the pipe tapped
// right, the food after the third arrival, the turn's end and the tap lock until 6 s after it.
#include "GameContents/kits/sort_by_color/FishFeedGameLogic.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"

#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

namespace GameContents::SortByColor::test {
namespace {

using Toolkit::test::KitTest;

// Holds one tap handler template and one parent for fish and pipes, so their local positions share
// the same space. The tests count time in frames, 60 to the second.
class FishFeedTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        RegisterFamily(engine->GetRegistry(), context, "");
        blueprint = context->Add<Toolkit::StandartTapHandler>(engine::SceneObject::Create("TapHandler"));
        water = engine::SceneObject::Create("Water")->GetTransform();
    }

    // Makes an inactive fish that wanders between x -800 and 800. With a divider of 1000 it covers
    // 1000 units a second, so 800 units take 0.8 s.
    FishBehaviour* Fish(const std::string& name, float x)
    {
        auto* obj = engine::SceneObject::Create(name, water);
        obj->SetActive(false);
        obj->GetTransform()->SetLocalPosition({x, -300, 0});
        auto* fish = context->Add<FishBehaviour>(obj);
        fish->leftPosition = {-800, 0};
        fish->rightPosition = {800, 0};
        fish->timeDivider = 1000;
        return fish;
    }
    // Makes a pipe that waits at y 600 and is set to slide to 300 in half a second.
    PipeFishFeed* Pipe(const std::string& name, float x)
    {
        auto* obj = engine::SceneObject::Create(name, water);
        obj->SetActive(false); // the tap component makes its handler copy when it wakes
        obj->GetTransform()->SetLocalPosition({x, 600, 0});
        // The order of these children matters: FoodOf takes child 1, so the food has to be created
        // second.
        engine::SceneObject::Create("Pipe", obj->GetTransform());
        auto* food = engine::SceneObject::Create("Food", obj->GetTransform());
        food->SetActive(false);
        auto* tap = context->Add<Toolkit::TapComponent>(obj);
        tap->HandlerBlueprint = blueprint;
        auto* pipe = context->Add<PipeFishFeed>(obj);
        pipe->endPositionY = 300;
        pipe->duration = 0.5f;
        obj->SetActive(true);
        return pipe;
    }
    // Taps a pipe as its button would.
    static void TapOn(PipeFishFeed* pipe) { pipe->GetComponent<Toolkit::TapComponent>()->Click(); }
    static engine::SceneObject* FoodOf(PipeFishFeed* pipe) { return pipe->GetTransform()->GetChild(1)->GetSceneObject(); }

    Toolkit::StandartTapHandler* blueprint = nullptr;
    engine::Transform* water = nullptr;
};

// One case: the x of the fish and of the pipe, then the expected x scale and the x where the fish
// stops.
struct Swim {
    float from, pipe;
    float scale, stop;
};

TEST_F(FishFeedTest, AFishFacesThePipeAndStops200ShortOfItOnItsOwnSide)
{
    // Scale 1 faces left and -1 faces right. The stop lies 200 from the pipe on the side the fish
    // came from: a fish from 300 stops at -200 for a pipe at -400, one from -900 stops at -600.
    for (const Swim& row : std::vector<Swim>{{300, -400, 1, -200}, {-900, -400, -1, -600}, {0, 500, -1, 300}}) {
        auto* fish = Fish("Fish", row.from);
        fish->GetSceneObject()->SetActive(true);
        bool arrived = false;
        fish->MoveToPosition(row.pipe, -300, 0, [&] { arrived = true; });
        EXPECT_EQ(fish->GetTransform()->LocalScale().x, row.scale) << row.from;
        // The distance is taken to the pipe itself, not to the stopping point: 300 to -400 is 700
        // units, so 0.7 s of wandering becomes 0.35 s.
        EXPECT_NEAR(fish->time, std::abs(row.from - row.pipe) / 1000 / 2, 1e-4f) << "twice the wandering speed";
        ASSERT_TRUE(StepUntil([&] { return arrived; }, 120));
        EXPECT_NEAR(fish->GetTransform()->LocalPosition().x, row.stop, 1e-3f) << row.from;
        engine::Object::Destroy(fish->GetSceneObject());
    }
}

TEST_F(FishFeedTest, AFishHalfWayBetweenItsEndsWandersRightFirst)
{
    auto* fish = Fish("Fish", 0);
    // Both ends are now exactly 800 away, so neither is nearer and the choice of the right end is
    // a tie-break.
    fish->GetTransform()->SetLocalPosition({0, 0, 0});
    fish->GetSceneObject()->SetActive(true);
    fish->Routine();
    EXPECT_EQ(fish->GetTransform()->LocalScale().x, -1);
    EXPECT_NEAR(fish->endPosition.x, 800, 1e-3f);
    EXPECT_NEAR(fish->time, 0.8f, 1e-4f);
    // 50 frames are about 0.83 s, just past the 0.8 s swim, so the fish has already turned round.
    Step(50);
    EXPECT_EQ(fish->GetTransform()->LocalScale().x, 1) << "back to the left end";
}

TEST_F(FishFeedTest, EachPipeFeedsItsFishAndTheTapsWaitUntilSixSecondsAfterTheThirdArrival)
{
    auto* step = MakeStep<FishFeedGameLogic>("FishFeed");
    auto* left = Pipe("Left", -500);
    auto* right = Pipe("Right", 500);
    // The order pairs pipes with groups: the first group belongs to the left pipe, the second to
    // the right one.
    step->tapActions = {left, right};
    for (int g = 0; g < 2; ++g) {
        Fishes group;
        // The three fish of a group start at x -700, 0 and 700.
        for (int f = 0; f < 3; ++f) group.fishes.emplace_back(Fish("Fish" + std::to_string(g) + std::to_string(f), -700 + 700.0f * f));
        step->allFishes.push_back(group);
    }
    auto* runner = Runner({step});
    Start(runner);
    // The slide takes 30 frames; two more leave room for the start.
    Step(32);
    EXPECT_NEAR(left->GetTransform()->LocalPosition().y, 300, 1e-3f) << "the pipes slid down";
    EXPECT_TRUE(step->allFishes[0].fishes[2]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(step->allFishes[1].fishes[0]->GetSceneObject()->ActiveSelf());

    TapOn(right);
    EXPECT_FALSE(context->tap.blocked) << "a wrong pipe frees the lock after its shake";
    TapOn(left);
    EXPECT_TRUE(context->tap.blocked);
    ASSERT_TRUE(StepUntil([&] { return FoodOf(left)->ActiveSelf(); }, 200));
    // The food appears on the third arrival, so this frame is the zero point for the 4 s and 6 s
    // checks below.
    const int third = Frame();
    // Fish may stop on either side of the pipe at -500, so only the distance is compared.
    for (auto& fish : step->allFishes[0].fishes)
        EXPECT_NEAR(std::abs(fish->GetTransform()->LocalPosition().x - -500), 200, 1e-2f);
    // 239 frames and then 2 more bracket the 240 frames of 4 s: not yet before, surely after.
    Step(239);
    EXPECT_FALSE(step->allFishes[1].fishes[0]->GetSceneObject()->ActiveSelf());
    Step(2);
    EXPECT_TRUE(step->allFishes[1].fishes[0]->GetSceneObject()->ActiveSelf()) << "4 s later the next fish come in";
    // This tap falls between the entry of the new fish at 4 s and the release of the lock at 6 s.
    TapOn(right);
    EXPECT_FALSE(FoodOf(right)->ActiveSelf());
    // Counts from the third arrival, not from the last check, to land one frame before the 360
    // frames of 6 s.
    Step(third + 359 - Frame());
    EXPECT_TRUE(context->tap.blocked);
    Step(2);
    EXPECT_FALSE(context->tap.blocked) << "6 s after the third arrival";
    ASSERT_TRUE(StepUntil([&] { return !step->allFishes[0].fishes[0]->GetSceneObject()->ActiveSelf(); }, 300))
        << "the old fish swam out";

    TapOn(right);
    ASSERT_TRUE(StepUntil([&] { return FoodOf(right)->ActiveSelf(); }, 200));
    const int last = Frame();
    ASSERT_TRUE(StepUntil([&] { return runner->IsFinished(); }, 400));
    // 240 frames are 4 s, with two frames of tolerance; the end does not wait for the 6 s at which
    // the lock would open.
    EXPECT_NEAR(Frame() - last, 240, 2) << "the last turn ends the step 4 s after its third arrival";
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(FishFeedTest, AGroupOfTwoFishEndsItsTurnWhenBothHaveArrived)
{
    auto* step = MakeStep<FishFeedGameLogic>("FishFeed");
    auto* pipe = Pipe("Only", 0);
    step->tapActions = {pipe};
    Fishes group;
    group.fishes = {Fish("A", -600), Fish("B", 600)};
    step->allFishes = {group};
    auto* runner = Runner({step});
    Start(runner);
    Step(20);
    // The short group is only logged and still played, as the tap that follows shows.
    EXPECT_TRUE(log->Contains("has 2 fish instead of three"));
    TapOn(pipe);
    // Finishing at all is the point: a turn that waited for a third arrival would never end and
    // this would time out.
    ASSERT_TRUE(StepUntil([&] { return runner->IsFinished(); }, 600));
}

} // namespace
} // namespace GameContents::SortByColor::test
