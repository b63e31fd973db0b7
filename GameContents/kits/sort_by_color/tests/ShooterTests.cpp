// The ball shooter through the frame loop: the balls of its colours and patterns, the targets
// at their places, pops by a ball of the target's id, the progress and the end on the 18th pop.
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/ZumaGameController.h"
#include "GameContents/kits/sort_by_color/tests/ShooterTestScene.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>


namespace GameContents::SortByColor::test {
namespace {

using Toolkit::test::KitTest;

// The recorders are plain functions without an object, so what they hear is kept in globals.
std::vector<float> g_progress, g_otherProgress;
void RecordProgress(float value) { g_progress.push_back(value); }
void RecordOtherProgress(float value) { g_otherProgress.push_back(value); }

class ShooterTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // Globals outlive a fixture; without this, progress from an earlier test would be counted
        // too.
        g_progress.clear();
        RegisterFamily(engine->GetRegistry(), context, "");
        engine::RegisterUi(engine->GetRegistry()); // the targets are copied with their images
        context->Family<SortByColorFamily>().ProgressUpdated.Add(&RecordProgress);
        auto scene = ShooterScene::Build(*context, {{engine::Color(1, 0, 0, 1), Clip("red", 0.1f)},
                                                    {engine::Color(0, 1, 0, 1), Clip("green", 0.1f)},
                                                    {engine::Color(0, 0, 1, 1), Clip("blue", 0.1f)}});
        gun = scene.gun;
        ball = scene.ball;
        step = scene.step;
        patterns = scene.patterns;
        places = scene.places;
        shooter = scene;
    }

    static ZumaGameController* Running() { return ShooterScene::Running(); }
    TargetBehaviour* StandingAt(int place) const { return shooter.StandingAt(place); }
    void Hit(TargetBehaviour* target, int id) { ShooterScene::Hit(*context, target, id); }

    ShooterScene shooter;
    GunBehaviour* gun = nullptr;
    BallBehaviour* ball = nullptr;
    ZumaGameController* step = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> patterns;
    std::vector<engine::Transform*> places;
};

TEST_F(ShooterTest, ThreeColoursAndTwoPatternsGiveSixBallsThatRepeat)
{
    Start(Runner({step}));
    // The three waits of 0.3 s take 54 frames, so after 60 all targets stand and a ball has been
    // loaded.
    Step(60);
    ASSERT_TRUE(log->Contains("!!!"));
    const auto& balls = Running()->balls;
    ASSERT_EQ(balls.size(), 6u);
    struct Expected {
        int colour, pattern;
    };
    // Without shuffling, ball k takes colour k % 3 and pattern k % 2, so ball 4 is colour 1 with
    // pattern 0. Six balls pass before a pair comes round again.
    const std::vector<Expected> table = {{0, 0}, {1, 1}, {2, 0}, {0, 1}, {1, 0}, {2, 1}};
    for (size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(balls[k].color, step->colors[size_t(table[k].colour)].color) << k;
        EXPECT_EQ(balls[k].pattern, patterns[size_t(table[k].pattern)]) << k;
        EXPECT_EQ(balls[k].id, int(k));
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(StandingAt(i), nullptr);
        // Each copy must refer to its own image; if it kept the template's, tinting one target
        // would not colour that target.
        EXPECT_EQ(StandingAt(i)->color.Get(), StandingAt(i)->GetComponent<engine::Image>());
        EXPECT_EQ(StandingAt(i)->GetId(), i);
        EXPECT_EQ(StandingAt(i)->color->Color(), balls[size_t(i)].color);
    }
    EXPECT_EQ(Running()->GetCurrentId(), 2);
    const int loaded = ball->GetId();
    EXPECT_TRUE(loaded >= 0 && loaded < 3) << "the gun holds the ball of a standing target";

    // Pops at place 0 give it balls 3, 4, 5 and then 0 again.
    std::vector<int> given;
    // The pops raise the counter to 3, 4, 5 and 6, and 6 % 6 brings back ball 0.
    for (int pop = 0; pop < 4; ++pop) {
        TargetBehaviour* target = StandingAt(0);
        Hit(target, target->GetId() + 1); // another id flies through
        ASSERT_EQ(StandingAt(0), target);
        Hit(target, target->GetId());
        // The new target comes after 0.5 s, which is 30 frames, so 31 are just enough.
        Step(31);
        ASSERT_NE(StandingAt(0), nullptr);
        given.push_back(StandingAt(0)->GetId());
    }
    EXPECT_THAT(given, ::testing::ElementsAre(3, 4, 5, 0));
}

TEST_F(ShooterTest, TheFirstPopShows015AndThe18thEndsTheStep)
{
    // Another module's bar hears nothing of this one's shooter.
    auto other = Toolkit::RegisterKit(engine->GetRegistry(), {}, "Other.");
    // This second context has a family object of its own, and so a separate ProgressUpdated event.
    RegisterFamily(engine->GetRegistry(), other, "Other.");
    g_otherProgress.clear();
    other->Family<SortByColorFamily>().ProgressUpdated.Add(&RecordOtherProgress);
    auto* runner = Runner({step});
    Start(runner);
    Step(60);
    // The counter runs from 2 to 20, which makes 18 pops. Going round the places gives each one
    // time to be refilled before its next turn.
    for (int pop = 1; pop <= 18; ++pop) {
        ASSERT_FALSE(runner->IsFinished()) << pop;
        TargetBehaviour* target = StandingAt(pop % 3);
        ASSERT_NE(target, nullptr) << pop;
        Hit(target, target->GetId());
        Step(32);
    }
    ASSERT_EQ(g_progress.size(), 18u);
    // The first pop moves the counter to 3, and 3 / 20 is 0.15.
    EXPECT_NEAR(g_progress[0], 0.15f, 1e-6f);
    EXPECT_NEAR(g_progress[17], 1.0f, 1e-6f);
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(g_otherProgress.empty());

    // A ball still flying after the step has gone pops none of the targets left standing.
    Step(2);
    for (int place = 0; place < 3; ++place) {
        TargetBehaviour* standing = StandingAt(place);
        // The 18th pop was at place 0 (18 % 3), and the last pop brings no new target there.
        if (!standing) continue;
        Hit(standing, standing->GetId());
        Step(2);
        // The ids match here, so the pop is refused only because the controller is gone or reports
        // that it has ended.
        EXPECT_EQ(StandingAt(place), standing) << place;
    }
    EXPECT_EQ(g_progress.size(), 18u);
}

TEST_F(ShooterTest, AFireWhileTheBallSlidesInIsIgnoredAndAReadyShotFliesTowardTheTouch)
{
    Start(Runner({step}));
    // 57 frames are 0.95 s: past the 0.9 s in which the targets appear, but inside the 0.2 s load
    // that follows.
    Step(57); // the targets stand, the gun has started loading
    gun->Fire();
    EXPECT_EQ(gun->ballHolder->ChildCount(), 0);
    // Now at 77 frames, about 1.28 s, beyond the end of the load at roughly 1.1 s.
    Step(20);
    ASSERT_TRUE(gun->canFire);
    gun->Fire();
    ASSERT_EQ(gun->ballHolder->ChildCount(), 1);
    EXPECT_FALSE(gun->canFire);
    auto* shot = gun->ballHolder->GetChild(0)->GetSceneObject()->GetComponent<BallBehaviour>();
    ASSERT_NE(shot, nullptr);
    // The shot is a copy that carries the loaded ball's id, while the loaded ball itself keeps it
    // for the next shot.
    EXPECT_EQ(shot->GetId(), ball->GetId());
    Step(40);
    EXPECT_TRUE(gun->canFire) << "the same ball was loaded again";
    const bool lookOut = gun->lookOut;
    gun->Disable();
    EXPECT_TRUE(gun->canFire) << "disabling the gun does nothing";
    EXPECT_EQ(gun->lookOut, lookOut);
}

// After a pop the next ball's load starts from the bottom again, but a gun that was ready stays
// ready through it.
TEST_F(ShooterTest, AReadyGunStaysReadyThroughTheLoadThatFollowsAPop)
{
    Start(Runner({step}));
    ASSERT_TRUE(StepUntil([&] { return gun->canFire; }, 120));
    TargetBehaviour* matching = nullptr;
    // The step picks the loaded ball at random among the standing targets, so the matching place
    // has to be searched for.
    for (int place = 0; place < 3 && !matching; ++place)
        if (StandingAt(place) && StandingAt(place)->GetId() == ball->GetId()) matching = StandingAt(place);
    ASSERT_NE(matching, nullptr);
    Hit(matching, matching->GetId());
    // The refill and the new load come 30 frames after the pop, so one frame later the ball is
    // still near the bottom of its slide.
    Step(31);
    EXPECT_LT(ball->GetTransform()->LocalPosition().y, gun->ballBlueprintLoaded.y - 1) << "the new ball's load has begun";
    EXPECT_TRUE(gun->canFire);
    gun->Fire();
    EXPECT_EQ(gun->ballHolder->ChildCount(), 1) << "it fires during the load";
}

// The gun's own start only reloads the ball it holds.
TEST_F(ShooterTest, TheGunsInitReloadsTheBallItHoldsOnly)
{
    Step();
    // No runner is started in this test, so no step loads a ball and the id 4 set here can change
    // only through the gun itself.
    ball->SetData(Ball{engine::Color(0, 0, 1, 1), patterns[0], 4});
    gun->Init();
    EXPECT_EQ(ball->GetId(), 4);
    EXPECT_EQ(ball->GetTransform()->LocalPosition(), gun->ballBlueprintAtStartLoad);
    ASSERT_TRUE(StepUntil([&] { return gun->canFire; }, 120));
    EXPECT_EQ(ball->GetId(), 4);
}

TEST_F(ShooterTest, TooFewPlacesEndTheLevelWithALogLine)
{
    // Two places remain, so CheckSceneData fails and Init ends the level before it makes a target.
    step->positions.pop_back();
    auto* runner = Runner({step});
    Start(runner);
    // Two frames suffice because the check comes before the first wait of Init.
    Step(2);
    EXPECT_TRUE(log->Contains("2 target places instead of three"));
    EXPECT_TRUE(runner->IsFinished());
}

} // namespace
} // namespace GameContents::SortByColor::test
