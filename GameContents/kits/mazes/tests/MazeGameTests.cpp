// The maze step and the character through the frame loop: the repetition timer and button, the
// way lit on a press, the second module's press lock and the end at the goal.
#include "GameContents/kits/mazes/MazeGameLogicElement.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/mazes/PlayerControllerMaze2.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gmock/gmock.h>

namespace GameContents::Mazes::test {
namespace {

using Toolkit::test::KitTest;

// The scene is not built in SetUp: each test calls Scene with the module context it wants, because
// the press-lock test needs the same objects made by a second module.
class MazeGameTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        RegisterFamily(engine->GetRegistry(), context, "");
    }

    void Scene(Toolkit::ModuleContext& in)
    {
        auto* goal = engine::SceneObject::Create("Goal");
        goal->GetTransform()->SetPosition({5, 5, 0});
        auto* character = engine::SceneObject::CreateWith<engine::RectTransform>("Character");
        // The character stays inactive while its components are added and its target and threshold
        // are set, so the controller first becomes active with both in place.
        character->SetActive(false);
        character->AddComponent<engine::Image>();
        character->AddComponent<engine::Rigidbody2D>();
        character->AddComponent<engine::BoxCollider2D>();
        in.Add<Toolkit::DraggerForRigidbody2D>(character);
        player = in.Add<PlayerControllerMaze2>(character);
        player->target = goal->GetTransform();
        // The goal is at (5, 5), so the drag to (4.5, 5) in the arrival test is 0.5 away and
        // within reach, while a release at the origin is about 7.07 away and counts as a miss.
        player->threshold = 1;
        character->SetActive(true);
        step = MakeStep<MazeGameLogicElement>("MazeGameLogicElement", &in);
        step->finalImage = engine::SceneObject::CreateWith<engine::RectTransform>("Final")->AddComponent<engine::Image>();
        step->rightAudio = Clip("right", 0.2f);
        step->finalAudio = Clip("final", 0.5f);
        step->waitWhilePlaying = true;
        finalStep = MakeStep<MazeFinalElement>("MazeFinalElement", &in);
        finalStep->finalObject = engine::SceneObject::Create("FinalObject");
        finalStep->finalObject->SetActive(false);
        // Milliseconds, unlike the clip lengths above, which are in seconds; 200 gives the 12
        // frames in the arrival test's sum.
        finalStep->delayTime = 200;
        runner = Runner({step, finalStep}, 0, 1, &in);
        Start(runner);
        Step(2);
    }

    PlayerControllerMaze2* player = nullptr;
    MazeGameLogicElement* step = nullptr;
    MazeFinalElement* finalStep = nullptr;
    Toolkit::GameLogic* runner = nullptr;
};

TEST_F(MazeGameTest, AReleaseAwayFromTheGoalShowsTheButtonTwoSecondsLaterUnlessTouchedAgain)
{
    Scene(*context);
    player->Up({0, 0, 0});
    // Frames run at 60 a second, so 119 of them are 1.98 s, just short of the two seconds, and the
    // two after them bring the total to 2.02 s.
    Step(119);
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    Step(2);
    EXPECT_EQ(hub->Count("showRepeat"), 1);

    player->Up({0, 0, 0});
    Step(60);
    // The touch comes 1 s into the wait. The 120 frames after it reach 3 s from the release, well
    // past the moment an uncancelled timer would have raised the count to 2.
    player->Down({0, 0, 0});
    Step(120);
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "the touch cancelled the timer";
}

TEST_F(MazeGameTest, EveryPressIsHeardInTheFirstModule)
{
    Scene(*context);
    for (int i = 0; i < 3; ++i) {
        GameEventManager::TriggerButtonRepetitionClick();
        // Six frames are 0.1 s, far less than the other module's 500 ms lock, so a lock in this
        // module would swallow the second and third presses.
        Step(6);
    }
    EXPECT_EQ(hub->Count("hideRepeat"), 3);
}

TEST_F(MazeGameTest, TheSecondModuleHearsNoPressForHalfASecondAfterOne)
{
    auto second = Toolkit::RegisterKit(engine->GetRegistry(), {}, "Second.");
    RegisterFamily(engine->GetRegistry(), second, "Second.", MazeSettings{500});
    // Building the scene from the second context is what gives the step the 500 ms setting; the
    // first module stays registered beside it.
    Scene(*second);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(29); // 483 ms
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    Step(2);
    // This press comes 31 frames, about 517 ms, after the first one. The refused press at 29
    // frames must not restart the lock, or this one would be refused too.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), 2) << "heard again after 500 ms";
}

TEST_F(MazeGameTest, ReachingTheGoalEndsTheMazeThenTheFinalStepThenTheGame)
{
    Scene(*context);
    engine::SceneObject* shown = finalStep->finalObject.Get();
    const int arrived = Frame();
    player->Drag({4.5f, 5, 0});
    EXPECT_TRUE(player->IsBlocked());
    player->Up({0, 0, 0});
    // The limit of 300 frames is 5 s against an expected 0.8 s, so a maze that never ends fails
    // here instead of hanging the test.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300));
    EXPECT_EQ(hub->Count("showRepeat"), 0) << "a release after arrival is ignored";
    EXPECT_TRUE(log->Contains("EndGameLevel"));
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_NEAR(Frame() - arrived, 6 + 30 + 12, 3) << "0.1 s, the 0.5 s outro, then the final step's 0.2 s";
    EXPECT_NEAR(player->GetComponent<engine::Image>()->Color().a, 0.0f, 1e-3f);
    // One more second of frames shows that the finish is sent once and not repeated.
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The steps take a maze's data (the maze step its outro and final picture, the final step its
// final voice); another game's data sets nothing and says so, naming the step.
TEST_F(MazeGameTest, TheStepsTakeAMazesDataAndLeaveAnotherGamesAlone)
{
    Scene(*context);
    // Derives from the common base but is no maze data, so the steps have to tell the two apart by
    // type.
    class OtherGameData : public AbstractGameData {};
    const OtherGameData other;
    const auto stepAudio = step->finalAudio, finalAudio = finalStep->finalAudio;
    step->SetData(&other);
    finalStep->SetData(&other);
    EXPECT_EQ(step->finalAudio, stepAudio);
    EXPECT_EQ(finalStep->finalAudio, finalAudio);
    EXPECT_TRUE(log->Contains("MazeGameLogicElement \"MazeGameLogicElement\": the game data is not a maze's; nothing is set"));
    EXPECT_TRUE(log->Contains("MazeFinalElement \"MazeFinalElement\": the game data is not a maze's; nothing is set"));
    // One data object feeds both steps, whose fields share the name finalAudio: the maze step
    // takes OutroAudio and the final step takes FinalAudio.
    MazeType2_GameData maze;
    maze.OutroAudio = Clip("outro", 0.5f);
    maze.FinalAudio = Clip("final_voice", 0.5f);
    step->SetData(&maze);
    finalStep->SetData(&maze);
    EXPECT_EQ(step->finalAudio, maze.OutroAudio);
    EXPECT_EQ(finalStep->finalAudio, maze.FinalAudio);
}

} // namespace
} // namespace GameContents::Mazes::test
