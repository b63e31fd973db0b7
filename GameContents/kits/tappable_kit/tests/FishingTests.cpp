// The pond: fish swimming between the turning lines, the catch from aim to bucket, taps while
// the fisher is busy, the fish brought in after a catch and the reuse of a caught one; and the
// score-bar pond's form: lines from two transforms, aims past them, drawn speeds, the game's hand
// and the game told of each catch.
#include "GameContents/kits/tappable_kit/tests/FishingScene.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace GameContents::TappableKit::test {
namespace {

TEST_F(PondTest, FishSwimBetweenTheFactorysTurningLinesAndATurnedFishSwimsLeftFirst)
{
    MakePond();
    Wake();
    EXPECT_FLOAT_EQ(right->maxX, 1300);
    EXPECT_FLOAT_EQ(right->minX, 300);
    EXPECT_EQ(right->bucket, (engine::Vector2{1450, 850}));
    Step();
    EXPECT_EQ(right->dir, (engine::Vector3{1300, 300, 0}));
    EXPECT_EQ(left->dir, (engine::Vector3{300, 500, 0})) << "turned about its vertical axis: left first";
    Step(Frames(1));
    EXPECT_NEAR(right->GetTransform()->Position().x, 700 + 166, 4);
    EXPECT_NEAR(left->GetTransform()->Position().x, 900 - 166, 4);
    // Past the right line it turns and heads for the left one.
    Step(Frames(3));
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
    fisher->StartFishing();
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
    Step(Frames(0.2f) + Frames(0.5f));
    EXPECT_GT(fisher->rod->SizeDelta().x, rodSize.x) << "the line shot out";
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    EXPECT_LE((engine::Vector2{right->GetTransform()->Position().x, right->GetTransform()->Position().y} - right->bucket).Magnitude(), 0.5f);
    EXPECT_EQ(fisher->rod->LocalEulerAngles(), rodAngle) << "back to rest";
    EXPECT_EQ(fisher->hook->Position(), hookAt);
    EXPECT_EQ(fisher->rod->SizeDelta(), rodSize);
    ASSERT_EQ(factory->freefishes.size(), 1u);
    EXPECT_EQ(factory->freefishes[0].Get(), right) << "waits in the bucket";
    // The new fish: a copy, at the spawn area's point, swimming.
    auto copies = engine::SceneObject::FindObjectsOfType<Fish>();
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
    const auto target = right->dir;
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    Step(2);
    TapFish(left);
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    Step(2);
    EXPECT_TRUE(right->moving) << "reused";
    EXPECT_EQ(right->dir, target) << "it keeps the target it had when caught";
    EXPECT_NEAR(right->GetTransform()->Position().x, 400, 12);
    ASSERT_EQ(factory->freefishes.size(), 1u);
    EXPECT_EQ(factory->freefishes[0].Get(), left);
}

TEST_F(PondTest, TheFisherPlaysItsTapOnceAtATimeWhenReady)
{
    MakePond();
    Wake();
    Step();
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
    factory->fishes.clear();
    factory->spawns.clear();
    factory->fishes.clear();
    // The fish in the scene are still subscribed by hand, as a scene without the list would not be.
    Wake();
    EXPECT_TRUE(log->Contains("no fish; no fish will be brought in"));
    EXPECT_TRUE(log->Contains("no spawn areas"));
    right->OnHooked.Add(fisher, &Fisher::CatchFish);
    Step();
    fisher->StartFishing();
    TapFish(right);
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 2u);
    EXPECT_EQ(factory->freefishes.size(), 1u);
}


// A game that counts what its fisher tells it.
class TellingGame : public engine::Behaviour, public IFishingGame {
public:
    int begun = 0, landed = 0;
    void CatchBegins() override { ++begun; }
    void AddPoints() override { ++landed; }
};

class BarPondTest : public PondTest {
protected:
    // The pond in the score-bar form, its lines at 200 and 1400, a plain hand counting resets.
    void MakeBarPond()
    {
        MakePond(0);
        auto form = FishingForm::Bar();
        form.resetHand = [this](engine::Behaviour* h) {
            EXPECT_EQ(h, hand);
            ++resets;
        };
        for (Fish* f : {right, left}) f->form = form;
        fisher->form = form;
        factory->form = form;
        factory->maxTransform = Rect("Max", {1400, 400, 0}, {1, 1});
        factory->minTransform = Rect("Min", {200, 400, 0}, {1, 1});
        hand = Rect("Hand", {0, 0, 0}, {10, 10}, root->GetTransform())->GetSceneObject()->AddComponent<engine::Image>();
        hand->SetRaycastTarget(false);
        factory->hand = hand;
        game = engine::SceneObject::Create("Game")->AddComponent<TellingGame>();
        fisher->_gameMng = game;
    }
    engine::Image* hand = nullptr;
    TellingGame* game = nullptr;
    int resets = 0;
};

TEST_F(BarPondTest, FishTurnAtTheTwoTransformsAimFarPastThemAndDrawASpeedWhenMadeAndAtEveryTurn)
{
    MakeBarPond();
    Wake();
    EXPECT_FLOAT_EQ(right->maxX, 1400);
    EXPECT_FLOAT_EQ(right->minX, 200);
    for (Fish* f : {right, left}) {
        EXPECT_GE(f->speed, 100);
        EXPECT_LE(f->speed, 169);
        EXPECT_EQ(f->speed, std::floor(f->speed)) << "a whole speed";
    }
    Step();
    EXPECT_EQ(right->dir, (engine::Vector3{2400, 300, 0}));
    EXPECT_EQ(left->dir, (engine::Vector3{-800, 500, 0})) << "turned: left first, 1000 past the line";
    // Speeds over many turns stay in range and do not all repeat the first.
    std::set<float> speeds;
    for (int turn = 0; turn < 6; ++turn) {
        const bool wasTurned = right->Turned();
        ASSERT_TRUE(StepUntil([&] { return right->Turned() != wasTurned; }, Frames(20)));
        speeds.insert(right->speed);
        EXPECT_GE(right->speed, 100);
        EXPECT_LE(right->speed, 169);
        EXPECT_EQ(right->dir.x, right->Turned() ? -800.0f : 2400.0f);
    }
    EXPECT_GT(speeds.size(), 1u);
}

TEST_F(BarPondTest, TheHandRidesAFishOfTheSceneAndEveryFishTapRestartsItsIdleTime)
{
    MakeBarPond();
    Wake();
    ASSERT_TRUE(factory->currentHelperFish);
    Fish* followed = factory->currentHelperFish.Get();
    EXPECT_TRUE(followed == right || followed == left);
    Step(Frames(0.5f));
    // Where the fish stood when the factory's frame ran: at most one frame's swim behind.
    EXPECT_NEAR(hand->GetTransform()->Position().x, followed->GetTransform()->Position().x, 3) << "on the fish as it swims";
    EXPECT_FLOAT_EQ(hand->GetTransform()->Position().y, followed->GetTransform()->Position().y);
    TapFish(left);
    EXPECT_EQ(resets, 1) << "before fishing starts a tap still restarts the idle time";
    EXPECT_EQ(game->begun, 0) << "but begins no catch";
}

TEST_F(BarPondTest, TheGameHearsACatchBeginAndLandOnceAndTheHandMovesToAFishAgain)
{
    MakeBarPond();
    Wake();
    Step();
    fisher->StartFishing();
    TapFish(right);
    EXPECT_EQ(game->begun, 1);
    TapFish(left);
    EXPECT_EQ(game->begun, 1) << "a tap during a catch begins none";
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(game->landed, 0);
    ASSERT_TRUE(StepUntil([&] { return !fisher->busy; }, Frames(4)));
    EXPECT_EQ(game->landed, 1);
    EXPECT_TRUE(factory->currentHelperFish.Get() == right || factory->currentHelperFish.Get() == left)
        << "only the scene's own fish are followed";
    // The caught fish waits in the bucket and no longer restarts the hand.
    right->OnFishTap.Raise();
    EXPECT_EQ(resets, 2);
}

TEST_F(BarPondTest, ACanvasOfNoWidthIsLoggedAndTheLineTakesTheDistanceUnscaled)
{
    MakeBarPond();
    auto* flat = Rect("Flat", {800, 500, 0}, {100, 100});
    flat->SetLocalScale({0, 1, 1});
    fisher->canvas = flat;
    Wake();
    Step();
    fisher->StartFishing();
    const auto fishAt = right->GetTransform()->Position();
    const auto rodAt = fisher->rod->Position();
    const float distance = (engine::Vector2{fishAt.x, fishAt.y} - engine::Vector2{rodAt.x, rodAt.y}).Magnitude();
    TapFish(right);
    EXPECT_TRUE(log->Contains("[Fisher] the canvas's x scale is 0"));
    float widest = 0;
    ASSERT_TRUE(StepUntil([&] {
        widest = std::max(widest, fisher->rod->SizeDelta().x);
        return !fisher->busy;
    }, Frames(4)));
    EXPECT_NEAR(widest, distance, 1) << "stretched to the fish, no infinite width";
}

} // namespace
} // namespace GameContents::TappableKit::test
