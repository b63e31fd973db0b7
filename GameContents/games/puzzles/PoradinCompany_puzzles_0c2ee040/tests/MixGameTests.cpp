// The mix game in the frame loop, on an overlay canvas: head, body and footer holders with their
// strip templates, creatures of three pictures, made in code with the kit in its mix form.
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/Register.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/TouchControls.h"

#include "GameContents/kits/puzzle_kit/testing/PuzzleGameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PoradinCompany_puzzles_0c2ee040::test {
namespace {

// Builds the scene in code and drives it with simulated touches. A test calls MakeScene, lets the
// opening play out with StartAndOpen, then swipes and reads the controller's public state. The
// opening turns each strip a random number of times, so many expectations depend on Matches
// instead of a fixed picture.
class MixGameTest : public PuzzleKit::test::PuzzleGameTest {
protected:
    void SetUp() override
    {
        PuzzleGameTest::SetUp();
        SetUpGame(Register);
    }

    // An empty key gives a plain holder without TouchControls, as the body needs. The controller
    // has to exist already, because its pointer is stored in the strip's controls here.
    engine::Transform* Holder(const std::string& name, engine::Vector2 at, const std::string& key)
    {
        auto* r = Rect(name, canvas, at, {300, 100});
        // The image gives the pointer something to hit, since the pictures inside the holder take
        // no raycasts.
        r->GetSceneObject()->AddComponent<engine::Image>();
        if (!key.empty()) {
            auto* controls = r->GetSceneObject()->AddComponent<TouchControls>();
            controls->_namePool = key;
            controls->gameController = controller;
        }
        return r;
    }
    // Makes a strip template with the two children the controller searches for: an Image to
    // receive the picture and a CanvasGroup to flash on a match. The template stays inactive, and
    // the controller activates the copies it needs.
    engine::SceneObject* Blueprint(const std::string& name)
    {
        auto* r = Rect(name, canvas, {0, 0}, {300, 100});
        // The whole picture overhangs the strip; only the holder takes the finger.
        Rect("Picture", r, {0, 0}, {300, 300})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        Rect("Flash", r, {0, 0}, {300, 100})->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        r->GetSceneObject()->SetActive(false);
        return r->GetSceneObject();
    }

    // Each inner list is one creature and must not be empty: its first name is the body's picture
    // and also names the voice clips.
    void MakeScene(std::vector<std::vector<std::string>> creatures)
    {
        MakeCanvas();
        MakeKitAudio(PuzzleKit::PuzzleKitForm::MixCreature);
        auto* hintObj = Rect("Hints", canvas, {0, 0})->GetSceneObject();
        hint = hintObj->AddComponent<CountingKit::HintTapController>();

        // Made before the holders, which store its pointer.
        controller = MakeController<GameController>(controllerObj, hint);
        controller->headTransform = Holder("Head", {800, 700}, "head");
        controller->bodyTransform = Holder("Body", {800, 550}, "");
        controller->footerTransform = Holder("Footer", {800, 400}, "footer");
        controller->headBlueprint = Blueprint("HeadStrip");
        controller->bodyBlueprint = Blueprint("BodyStrip");
        controller->footerBlueprint = Blueprint("FooterStrip");
        controller->item = controller->bodyTransform->GetSceneObject();
        for (int i = 0; i < 4; ++i) {
            // Entries 0 and 1 stand on the left and 2 and 3 on the right; even ones are level with
            // the head and odd ones with the footer. CalculatePuzzle relies on this order when it
            // sends a strip's arrows away.
            auto* arrow = Rect("Arrow" + std::to_string(i), canvas, {i < 2 ? 400.0f : 1200.0f, i % 2 ? 400.0f : 700.0f});
            arrow->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
            controller->arrowList.push_back(arrow->GetSceneObject());
        }
        controller->itemSound.swipeClip = Clip("swipe", 0.1f);
        controller->itemSound.shortClip = Clip("short", 0.1f);
        controller->itemSound.transformationClip = Clip("transformation", 0.3f);
        for (auto& names : creatures) {
            Pool pool;
            pool.NamePool = names[0];
            pool.Count = int(names.size());
            for (auto& n : names) pool.Sprites.push_back(Picture(n));
            pool.voice.Intro = Clip(names[0] + "-intro", 0.5f);
            pool.voice.Task = Clip(names[0] + "-task", 0.5f);
            pool.voice.About = Clip(names[0] + "-about", 1.0f);
            controller->pools.push_back(pool);
        }
    }
    void StartAndOpen()
    {
        controllerObj->SetActive(true);
        // Five seconds outlast the opening, whose last callback is set at 3.3 seconds, so
        // unmatched strips are unlocked on return.
        Watch(Frames(5.0f));
    }
    // Steps `frames` frames, noting the first in which the round's last strip matched.
    void Watch(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            // The first such frame is kept until a test sets solvedFrame back to -1.
            if (controller->countItem == 0 && solvedFrame < 0) solvedFrame = engine::Time::FrameCount();
        }
    }
    TouchControls* Controls(const char* key) const
    {
        auto* holder = std::string(key) == "head" ? controller->headTransform.Get() : controller->footerTransform.Get();
        return holder->GetSceneObject()->GetComponent<TouchControls>();
    }
    // The strips must exist before this is called: an unknown key would create an empty list,
    // which has no front.
    std::string Shown(const char* key) { return controller->poolDictionary[key].front()->Name(); }
    bool Matches(const char* key) { return Shown(key) == controller->itemObject->Name(); }
    // Drags from the holder's centre in five equal moves, 40 units a frame for a swipe of 200,
    // then waits 0.4 seconds. That outlasts the 0.3 second turn, so the list has rotated and been
    // judged on return.
    void Swipe(const char* key, engine::Vector2 by)
    {
        auto p = (std::string(key) == "head" ? controller->headTransform : controller->footerTransform)->Position();
        const engine::Vector2 from{p.x, p.y};
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= 5; ++i) {
            engine::InputSimulator::TouchMove(0, from + by * (float(i) / 5.0f));
            Step();
        }
        engine::InputSimulator::TouchUp(0);
        Watch(Frames(0.4f));
    }
    // Swipes the strip left until it matches (at most its count of times).
    void MatchStrip(const char* key)
    {
        // With three pictures two left turns are enough from any position, so the limit of 3
        // leaves one spare.
        for (int i = 0; i < 3 && !Matches(key); ++i) Swipe(key, {-200, 0});
    }

    CountingKit::HintTapController* hint = nullptr;
    engine::SceneObject* controllerObj = nullptr;
    GameController* controller = nullptr;
    int solvedFrame = -1;
};

// One or two opening steps leave a strip off the body and three bring it round, so the test
// accepts either result but requires the lock, the flag and the count to agree with it.
TEST_F(MixGameTest, TheOpeningSpinsBothStripsOffTheBodyOrLocksAStripItMatched)
{
    MakeScene({{"cat", "dog", "fox"}});
    StartAndOpen();
    EXPECT_EQ(controller->itemObject->Name(), "cat");
    for (const char* key : {"head", "footer"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(controller->poolDictionary[key].size(), 3u);
        // Three pictures and three automatic steps bring a strip round to the body: it counts and stays locked.
        EXPECT_EQ(Controls(key)->interactable, !Matches(key));
        EXPECT_EQ(Controls(key)->matched, Matches(key));
    }
    // No strip matched leaves 2, one leaves 1 and both leave 0.
    EXPECT_EQ(controller->countItem, 2 - int(Matches("head")) - int(Matches("footer")));
}

TEST_F(MixGameTest, SwipesTurnTheCarouselAndAMatchedStripStaysLocked)
{
    MakeScene({{"cat", "dog", "fox"}});
    StartAndOpen();
    // The opening may have matched the head already; MatchStrip then does nothing and the count
    // must stay as it was.
    const int before = controller->countItem;
    const bool wasMatched = Matches("head");
    MatchStrip("head");
    ASSERT_TRUE(Matches("head"));
    EXPECT_FALSE(Controls("head")->interactable);
    EXPECT_EQ(controller->countItem, before - (wasMatched ? 0 : 1));
    // Swiped away and back, it does not move, so it cannot count twice.
    Swipe("head", {200, 0});
    Swipe("head", {-200, 0});
    EXPECT_TRUE(Matches("head"));
    EXPECT_EQ(controller->countItem, before - (wasMatched ? 0 : 1));
}

TEST_F(MixGameTest, AnUprightDragDoesNothingAndAWrongPictureReArmsTheHint)
{
    // An opening that leaves at least one strip off the body (three steps of three pictures match).
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        MakeScene({{"cat", "dog", "fox"}});
        // Seeded before the start, because the opening draws its step counts when the controller
        // spawns the round.
        engine::Random::InitState(seed);
        StartAndOpen();
        if (!Matches("head") || !Matches("footer")) break;
        // Both strips matched, so this scene is ended before the next seed builds a new one.
        EndCase({controllerObj});
    }
    const char* key = Matches("head") ? "footer" : "head";
    ASSERT_FALSE(Matches(key));
    const std::string shown = Shown(key);
    // Sideways 10 against upright 200: OnBeginDrag returns before it locks the strip.
    Swipe(key, {10, -200});
    EXPECT_EQ(Shown(key), shown);
    EXPECT_TRUE(Controls(key)->interactable);
    // Stopped by hand, so a timer running after the next swipe was armed by that swipe and not by
    // the task announcement.
    hint->StopHint();
    // One step right from a wrong picture: wrong again unless it lands on the body.
    Swipe(key, {200, 0});
    EXPECT_NE(Shown(key), shown);
    // From dog, fox, cat a right turn brings in cat and matches; from fox, cat, dog it brings in
    // dog and misses. Both can follow from the opening.
    if (!Matches(key)) {
        EXPECT_TRUE(hint->timerIsRunning) << "a wrong picture arms the hint";
        // The turn takes 0.3 of the 0.4 seconds Swipe waits, so about 0.1 of the hint's eight
        // seconds has passed; the tolerance covers the frames of the drag.
        EXPECT_NEAR(hint->timeRemaining, 8.0f - 0.1f, 0.2f);
        EXPECT_TRUE(Controls(key)->interactable);
    } else {
        EXPECT_FALSE(hint->timerIsRunning) << "a match does not";
    }
}

// Follows two rounds from match to match, checking that the played creature leaves the list and
// that finish is raised once, after the second.
TEST_F(MixGameTest, TwoCreaturesPlayInTurnAndFinishComesSixSecondsAfterTheLastMatch)
{
    MakeScene({{"cat", "dog", "fox"}, {"owl", "frog", "bee"}});
    StartAndOpen();
    MatchStrip("head");
    MatchStrip("footer");
    ASSERT_EQ(controller->countItem, 0);
    ASSERT_TRUE(StepUntil([&] { return player->voiceSource->Clip()->Name() == "cat-about"; }, Frames(3)));
    // The pool is erased in the same callback that starts the About voice, so one creature is left
    // by now.
    EXPECT_EQ(controller->pools.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return controller->itemObject && controller->itemObject->Name() == "owl"; }, Frames(10)));
    // Reset only now that the second round has put countItem back to 2; earlier, the 0 left by the
    // first round would be noted at once.
    solvedFrame = -1;
    Watch(Frames(5.0f));
    MatchStrip("head");
    MatchStrip("footer");
    ASSERT_EQ(controller->countItem, 0);
    ASSERT_GE(solvedFrame, 0);
    ASSERT_TRUE(StepUntil([&] { return !finishFrames.empty(); }, Frames(8)));
    // Frames are turned into seconds at 60 a second. Solved waits 1 second before the grid's fade
    // and 4 after it, which leaves about 1 for the fade; three frames of drift are allowed.
    EXPECT_NEAR(float(finishFrames[0] - solvedFrame) / 60.0f, 6.0f, 3.0f / 60.0f);
    EXPECT_TRUE(log->Contains("Finis!"));
    // Two more seconds show that finish is not raised again.
    Step(120);
    EXPECT_EQ(finishFrames.size(), 1u);
}

TEST_F(MixGameTest, KeyBIsLoggedNotObeyed)
{
    MakeScene({{"cat", "dog"}});
    controllerObj->SetActive(true);
    Step();
    engine::InputSimulator::KeyPress(engine::KeyCode::B);
    Step(3);
    // Three frames pass after the press but the line is logged once, as GetKeyDown reports only
    // the frame in which the key goes down.
    EXPECT_EQ(log->Count("[GameController] key B: pause asked for"), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
} // namespace GameContents::PoradinCompany_puzzles_0c2ee040::test
