// The row controller the row games stand on, in the frame loop: the repeat press's replay and
// its handler, the view measured through its camera, the wrong drop's wobble back, and the
// placement's signals.
#include "GameContents/kits/fill_the_row_base/RowController.h"

#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::FillTheRowBase::test {
namespace {

// The smallest game on the row controller: a press replays its task.
class ReplayingGame : public RowController {
public:
    engine::AudioClipPtr task;
    // Counts the calls made once a wobble has ended.
    int backs = 0;
    void OnRepeat() override { ReplayTask(task); }
    void Subscribe() { _repeat.Subscribe(); }
    void Measure() { MeasureView(); }
    void Open() { OpenWithMusic(); }
    void WrongDrop(engine::SceneObject* piece)
    {
        // The callback captures the game, not the piece, so the count can still be read after a
        // piece is destroyed.
        WobbleThenBack(piece, [this](engine::SceneObject*) { ++backs; });
    }
};

class RowControllerTest : public testing::RowGameTest {
protected:
    // The base goes first: it registers the engine's types and creates the hub recorder that the
    // tests count on.
    void SetUp() override
    {
        RowGameTest::SetUp();
        game = engine::SceneObject::Create("Game")->AddComponent<ReplayingGame>();
        // The replay lasts as long as this clip, so the frame counts in the tests below are chosen
        // around 1.5 s.
        game->task = Clip("task", 1.5f);
    }

    ReplayingGame* game = nullptr;
};

// The press drops the handler and the end of the clip restores it. The two waits straddle that
// end: 84 frames are 1.4 s, still inside the 1.5 s task, and 12 more make 1.6 s, just past it.
TEST_F(RowControllerTest, ARepeatPressReplaysTheTaskAndListensAgainAfterIt)
{
    game->Subscribe();
    ASSERT_TRUE(game->RepeatSubscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(game->RepeatSubscribed()) << "no second press while the task plays";
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    Step(Frames(1.4f));
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    Step(Frames(0.2f));
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    EXPECT_TRUE(game->RepeatSubscribed());
}

// The 2 s wait outlasts the 1.5 s task, so a replay end that outlived its controller would have
// shown the button by then. The single hideRepeat counted at the end is from the first press, made
// while the controller still lived.
TEST_F(RowControllerTest, AControllerGoneDuringTheReplayGetsNoHandlerBack)
{
    game->Subscribe();
    GameEventManager::TriggerButtonRepetitionClick();
    engine::Object::Destroy(game->GetSceneObject());
    Step(Frames(2));
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    // A press now reaches nothing.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
}

// An orthographic size is half the view's height, so size 5 gives 10 units, and the 1600 x 1000
// screen makes the width 10 * 1.6 = 16. Measuring also stores the camera it found in _cam.
TEST_F(RowControllerTest, TheViewIsMeasuredThroughItsCameraElseTheScenesFirst)
{
    engine::Screen::SetResolution(1600, 1000);
    auto* cam = engine::test::MakeMainCamera({0, 0, -10}, 5);
    game->Measure();
    EXPECT_EQ(game->_cam.Get(), cam);
    EXPECT_NEAR(game->_height, 10.0f, 1e-3f);
    EXPECT_NEAR(game->_width, 16.0f, 1e-3f);
    // A camera set on the controller is the one measured.
    auto* close = engine::test::MakeMainCamera({0, 0, -10}, 2);
    // Needed because _cam still holds the first camera from the measuring above. The new size of 2
    // gives a height of 4, which tells the two apart.
    game->_cam = close;
    game->Measure();
    EXPECT_EQ(game->_cam.Get(), close);
    EXPECT_NEAR(game->_height, 4.0f, 1e-3f);
}

TEST_F(RowControllerTest, TheOpeningListensForTheRepeatLoopsTheMusicAndMeasuresTheView)
{
    engine::Screen::SetResolution(1600, 1000);
    auto* cam = engine::test::MakeMainCamera({0, 0, -10}, 5);
    // The second name makes the check below meaningful: the opening has to pick "bgMusic" out of
    // the table.
    game->_audioManager = MakeSounds({"bgMusic", "other"});
    game->Open();
    EXPECT_TRUE(game->RepeatSubscribed());
    auto* music = audio->musicSource.Get();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_TRUE(music->Clip());
    EXPECT_EQ(music->Clip()->Name(), "bgMusic");
    EXPECT_EQ(game->_cam.Get(), cam);
    EXPECT_NEAR(game->_width, 16.0f, 1e-3f);
    // Without a sound table the rest of the opening still happens.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<ReplayingGame>();
    // It has no camera set either, so it finds the scene's one by itself and measures the same
    // height of 10.
    bare->Open();
    EXPECT_TRUE(bare->RepeatSubscribed());
    EXPECT_NEAR(bare->_height, 10.0f, 1e-3f);
}

// The wobble takes 0.15 + 0.3 + 0.15 = 0.6 s, so 0.7 s of frames is enough for its end to call
// back. The second piece is destroyed before any frame runs, and the count staying at 1 shows that
// its callback died with it.
TEST_F(RowControllerTest, AWrongDropWobblesThenGoesBackUnlessThePieceIsGone)
{
    auto* piece = engine::SceneObject::Create("Piece");
    game->WrongDrop(piece);
    Step(Frames(0.7f));
    EXPECT_EQ(game->backs, 1);
    auto* gone = engine::SceneObject::Create("Gone");
    game->WrongDrop(gone);
    engine::Object::Destroy(gone);
    Step(Frames(0.7f));
    EXPECT_EQ(game->backs, 1);
}

// No frame is stepped, so the signals must be sent within the call itself. The recorder's counts
// add up over the test, which is why the second placement brings showRepeat to 2.
TEST_F(RowControllerTest, APlacementHidesTheMegaphoneAndShowsTheButton)
{
    PlacedSounds(game->task);
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    PlacedSounds(nullptr); // no clip: the signals all the same, nothing played
    EXPECT_EQ(hub->Count("showRepeat"), 2);
}

} // namespace
} // namespace GameContents::FillTheRowBase::test
