// The falling-notes song in a scene made in code: the lanes' draw, the melody's rhythm to the
// one finish, caught notes that sound and missed ones that do not, the catcher held between its
// limits, and the parents' music volume given back when the scene ends.
#include "GameContents/games/songs/CorvaneCompany_songs_40685126/FallingNotes.h"
#include "GameContents/games/songs/CorvaneCompany_songs_40685126/Register.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace GameContents::CorvaneCompany_songs_40685126::test {
namespace {

// An eighth of a second is exact in binary, so summed frame times do not drift: 16 frames are
// exactly 2 seconds.
constexpr float kDt = 0.125f;

TEST(LaneTest, TheNextLaneFollowsTheNoteNumber)
{
    struct Case {
        int lane;
        float number;
        int lanes;
        std::set<int> allowed;
    };
    // In the last case the spread is 4, the draw runs over 3 to 7, and a drawn 7 becomes 6 or 8;
    // the 8 is clamped to 7, which is why the starting lane is allowed there.
    const Case cases[] = {
        {7, 1, 10, {3, 4, 5, 6, 8, 9}},      // a draw of 7 becomes 6 or 8
        {7, 0, 10, {6, 8}},                   // exactly one lane away
        {0, 0, 10, {0, 1}},                   // the clamp can keep the first lane
        {9, 0, 10, {8, 9}},
        {7, 2.5f, 8, {3, 4, 5, 6, 7}},        // a step past the last lane is clamped back onto it
    };
    engine::Random::InitState(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lane);
        std::map<int, int> seen;
        // The rarest allowed lane comes up about once in ten draws, so 2000 draws show the whole
        // set, and the fixed seed keeps the result the same on each run.
        for (int i = 0; i < 2000; ++i) ++seen[GameController::NextLane(c.lane, c.number, c.lanes)];
        std::set<int> got;
        for (auto& [lane, n] : seen) got.insert(lane);
        EXPECT_EQ(got, c.allowed);
    }
    std::map<int, int> below;
    // Number 0 has no spread, so every draw from lane 5 goes to 4 or 6 and the count for 4
    // measures the split alone.
    for (int i = 0; i < 4000; ++i) ++below[GameController::NextLane(5, 0, 10)];
    EXPECT_NEAR(below[4] / 4000.0, 0.51, 0.03) << "51 chances in 100 for the lane below";
}

class FallingNotesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine);
        engine::RegisterPhysics(engine->GetRegistry());
        Register(engine->GetRegistry());
        engine::Screen::SetResolution(1600, 1000);
        hub = std::make_unique<HubTesting::HubRecorder>();
        engine::Random::InitState(3);
    }
    void TearDown() override
    {
        // The recorder goes before the base class takes the engine down, the reverse of the order
        // in SetUp.
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    // The canvas is the parent, so MakeScene has to create it before the first call.
    engine::RectTransform* Rect(const std::string& name, engine::Vector3 at, engine::Vector2 size)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas);
        auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetPosition(at);
        return rect;
    }
    // The controller sits on an inactive root, so its Start waits until the test switches the root
    // on and all fields are filled by then. The catcher hangs on the canvas instead and is active
    // at once. Lanes are 150 apart from x 100, which puts lane 7 at 1150. The catcher gets no
    // camera, so touch positions are used directly as world positions.
    GameController* MakeScene(std::vector<engine::Vector2> timings, float fallingSpeed = 1.0f)
    {
        canvas = engine::test::OverlayCanvasWithEvents();
        root = engine::SceneObject::Create("Song");
        root->SetActive(false);
        auto* game = root->AddComponent<GameController>();
        game->fallingSpeed = fallingSpeed;
        game->timings = std::move(timings);
        game->backgroundMysik = engine::test::SilentClip("song", 4);
        game->notes = {{"do", engine::test::SilentClip("do", 0.3f)}, {"re", engine::test::SilentClip("re", 0.3f)}};
        for (int i = 0; i < 10; ++i) {
            game->spawnTransforms.push_back(Rect("Spawn" + std::to_string(i), {100.0f + 150 * i, 950, 0}, {10, 10}));
            game->targetTransforms.push_back(Rect("Target" + std::to_string(i), {100.0f + 150 * i, 100, 0}, {10, 10}));
        }
        auto* note = Rect("Note", {0, 0, 0}, {60, 60})->GetSceneObject();
        note->GetTransform()->SetLocalPosition({0, 0, 0}); // placed on its spawn point when made
        note->AddComponent<engine::Image>()->SetRaycastTarget(false);
        note->AddComponent<engine::BoxCollider2D>()->SetSize({60, 60});
        note->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        note->AddComponent<Item>();
        // The template stays inactive so that it does not fall or count as a note; SpawnNote
        // switches each copy on.
        note->SetActive(false);
        game->notePrefab = note;

        catcher = Rect("Catcher", {800, 150, 0}, {200, 100});
        catcher->GetSceneObject()->AddComponent<engine::Image>();
        catcher->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize({200, 100});
        // A kinematic body is moved by DragObject alone and not by gravity.
        catcher->GetSceneObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        drag = catcher->GetSceneObject()->AddComponent<DragObject>();
        drag->sleg = catcher;
        drag->left = Rect("Left", {300, 150, 0}, {4, 4});
        drag->right = Rect("Right", {1300, 150, 0}, {4, 4});
        return game;
    }
    // Notes still in the scene, whether caught or missed ones are gone; zero therefore means that
    // the last fall has ended.
    int Notes() const { return int(engine::SceneObject::FindObjectsOfType<Item>().size()); }

    engine::Transform* canvas = nullptr;
    engine::SceneObject* root = nullptr;
    engine::RectTransform* catcher = nullptr;
    DragObject* drag = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// Intro 2 s, the intervals, the fall, 2 s: the finish comes then, once, with the music at 1.
TEST_F(FallingNotesTest, TheMelodyEndsWithOneFinishAfterItsIntervals)
{
    // 0.4 differs from 0.7, 0 and 1, the levels the song's fades start or end at, so finding it
    // again at the end proves that it was restored.
    engine::SoundManager::SetGlobalMusicVolume(0.4f);
    auto* game = MakeScene({{0, 1.0f}, {1, 0.5f}, {0, 1.5f}}, 1.0f);
    root->SetActive(true);
    Step(1, kDt);
    EXPECT_LE(engine::SoundManager::GlobalMusicVolume(), 0.7f);
    EXPECT_GT(engine::SoundManager::GlobalMusicVolume(), 0.5f) << "the intro's fade from 0.7";
    // Fifteen frames in all make 1.875 seconds, just short of the 2-second intro.
    Step(14, kDt);
    EXPECT_EQ(Notes(), 0);
    ASSERT_TRUE(StepUntil([&] { return Notes() == 1; }, 4, kDt)) << "the first note after the 2 s intro";
    EXPECT_NEAR(engine::SoundManager::GlobalMusicVolume(), 0.0f, 0.01f);
    // The index has already moved on to the next note's lane: number 0 from lane 7 gives 6 or 8.
    EXPECT_EQ(game->currentIndex == 6 || game->currentIndex == 8, true);
    // 2 + 3 + 1 + 2 = 8 s: 64 frames from the start.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 100, kDt));
    EXPECT_NEAR(engine::Time::FrameCount() - 1, 64, 2);
    EXPECT_NEAR(engine::SoundManager::GlobalMusicVolume(), 1.0f, 0.01f);
    // Five more seconds would show a second finish.
    Step(40, kDt);
    EXPECT_EQ(hub->Count("finish"), 1);
    engine::SceneObject::Destroy(root);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(engine::SoundManager::GlobalMusicVolume(), 0.4f) << "the parents' volume comes back";
}

TEST_F(FallingNotesTest, LeavingEarlyGivesTheMusicVolumeBack)
{
    engine::SoundManager::SetGlobalMusicVolume(0.9f);
    MakeScene({{0, 5.0f}});
    root->SetActive(true);
    // At 2.5 seconds the intro's fade is over and the melody is inside its 5-second wait, so the
    // scene is left while the music is silent.
    Step(20, kDt);
    EXPECT_NEAR(engine::SoundManager::GlobalMusicVolume(), 0.0f, 0.01f);
    engine::SceneObject::Destroy(root);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(engine::SoundManager::GlobalMusicVolume(), 0.9f);
}

// A note in the catcher's lane bursts with its sound; one in another lane lands silently.
TEST_F(FallingNotesTest, ACaughtNoteSoundsAndAMissedOneDoesNot)
{
    auto* game = MakeScene({{1, 3.0f}}, 2.0f);
    // The first note falls in lane 7. The position and the wanted position are set together so
    // that the catcher stands still there.
    catcher->SetPosition({100.0f + 150 * 7, 300, 0});
    drag->moveToPosition = {100.0f + 150 * 7, 300};
    root->SetActive(true);
    // 2.125 seconds: the intro has passed and the first note has just begun its 2-second fall.
    Step(17, kDt);
    ASSERT_EQ(Notes(), 1);
    ASSERT_TRUE(StepUntil([&] { return Notes() == 0; }, 40, kDt));
    // Checked on the frame the note disappears, while its 0.3-second clip can still be heard.
    EXPECT_TRUE(engine::SoundManager::GetSoundAudio(game->notes[1].audioClip)) << "the caught note sounds";

    auto* game2 = game;
    // The other note number is used, so the sound of the caught note cannot be mistaken for this
    // one.
    game2->timings = {{0, 3.0f}};
    catcher->SetPosition({100, 600, 0});
    drag->moveToPosition = {100, 600};
    // Called directly, it skips the intro and replaces the melody routine still running. The lane
    // starts at 7 again, x 1150, while the catcher at x 100 reaches only to 200.
    game2->StartGame();
    Step(1, kDt);
    ASSERT_EQ(Notes(), 1);
    ASSERT_TRUE(StepUntil([&] { return Notes() == 0; }, 40, kDt));
    EXPECT_FALSE(engine::SoundManager::GetSoundAudio(game->notes[0].audioClip)) << "a missed note is silent";
}

TEST_F(FallingNotesTest, TheCatcherFollowsTheFingerBetweenItsLimits)
{
    // The 30-second interval keeps the melody from ending during the test.
    MakeScene({{0, 30.0f}});
    root->SetActive(true);
    Step(2, kDt);
    ASSERT_TRUE(engine::InputSimulator::TouchDownOn(0, "Catcher"));
    Step(1, kDt);
    EXPECT_TRUE(drag->isHold);
    engine::InputSimulator::TouchMove(0, {1550, 850});
    Step(1, kDt);
    EXPECT_FLOAT_EQ(drag->moveToPosition.x, 1300) << "held at the right limit";
    // The offset is off, so the wanted x is the finger's own. The finger's height of 850 has no
    // effect.
    engine::InputSimulator::TouchMove(0, {500, 850});
    Step(1, kDt);
    EXPECT_FLOAT_EQ(drag->moveToPosition.x, 500);
    engine::InputSimulator::TouchUp(0);
    // 3.75 seconds is far longer than the 0.1-second smoothing time, so the glide has settled.
    Step(30, kDt);
    EXPECT_FALSE(drag->isHold);
    EXPECT_NEAR(catcher->Position().x, 500, 1) << "the catcher has caught up";
    EXPECT_TRUE(drag->hintController.Get() == nullptr || drag->hintController->timerIsRunning);
}

} // namespace
} // namespace GameContents::CorvaneCompany_songs_40685126::test
