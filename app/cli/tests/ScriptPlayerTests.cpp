/*
 * Plays short input scripts against small screens built for the purpose and checks what reaches
 * the engine's input, its controls and the log. A test arranges its objects first; Play then
 * parses the script and makes the player, whose settings are put on before the first frame, and
 * PlayOut steps the engine until the player stops. Recorder components on the scene's objects note
 * what arrives frame by frame, and the assertions compare their notes with the player's state,
 * failing line and reason. Tables of cases cover failing lines, readiness, taps and drags; in the
 * last three each case alters a common screen through its own function.
 */
#include "app/cli/ScreenObjects.h"
#include "app/cli/ScriptPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/WindowInput.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestHelpers.h"

#include <gmock/gmock.h>

namespace Velmora::Cli {
namespace {

using namespace engine;
using ::testing::HasSubstr;

// Raises its canvas group's alpha from 0 to 1 over `frames` frames.
class FadeIn : public Behaviour {
public:
    // The step is fixed once: with 30 frames each Update adds 1/30, so alpha stands at 11/30,
    // about 37%, after the eleventh. UntilFadingTooLong expects exactly that figure, so changing
    // the pace here or in BuildScreen changes the expected text and frame counts too.
    explicit FadeIn(int frames) : _step(1.0f / float(frames)) {}
    void Update() override
    {
        // The group must be on the same object, as the result is used without a check; BuildScreen
        // adds it before this component.
        auto* group = GetComponent<CanvasGroup>();
        group->SetAlpha(std::min(1.0f, group->Alpha() + _step));
    }

private:
    float _step;
};

// Polls the keyboard state once a frame, as game code would, so it sees only what a script leaves
// in the polled input and nothing of text sent to a field.
class KeyRecorder : public Behaviour {
public:
    // Counts the frames in which Space went down, so a key held over several frames adds one.
    int spaces = 0;
    std::string downs; // the letter keys that went down, in order
    // Letters that went down while the left Shift was held; a shifted key that is no letter, such
    // as the 2 behind an @, is left out.
    int shiftedDowns = 0;
    void Update() override
    {
        if (Input::GetKeyDown(KeyCode::Space)) ++spaces;
        for (int k = int(KeyCode::A); k <= int(KeyCode::Z); ++k)
            if (Input::GetKeyDown(KeyCode(k))) {
                // Turns the key's distance from A into a small letter, so a capital is noted as
                // its key: M gives "m", and only shiftedDowns tells it from a plain m.
                downs += char('a' + (k - int(KeyCode::A)));
                if (Input::GetKey(KeyCode::LeftShift)) ++shiftedDowns;
            }
    }
};

// The first finger as the frames see it: its presses, its releases and where it was while down.
class TouchRecorder : public Behaviour {
public:
    int presses = 0, releases = 0;
    std::vector<Vector2> held;
    void Update() override
    {
        // The first touch is asked for only when there is one, so the frames before a press and
        // after its release leave the notes alone.
        if (Input::TouchCount() == 0) return;
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) ++presses;
        if (touch.phase == TouchPhase::Ended) ++releases;
        // The place of the release is not kept, nor that of a frame in which the finger rests. The
        // list therefore holds the press and then one entry for each frame that moved, which is
        // what the drag test counts.
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) held.push_back(touch.position);
    }
};

// What the engine's random source gives in Awake.
class RandomRecorder : public Behaviour {
public:
    // Static, so a test can read the draws without finding the object that made them, even after a
    // scene change. It also outlives each test, which is why SetUp clears it.
    static inline std::vector<int> drawn;
    void Awake() override
    {
        for (int i = 0; i < 3; ++i) drawn.push_back(Random::Range(0, 1'000'000));
    }
};

// Holds the player under test, a temporary folder for its pictures and the places where the
// screen's callbacks leave their results. The tests for failures, taps and drags build on it.
class ScriptPlayerTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        folder = test::MakeTempDir("velmora-script");
        RandomRecorder::drawn.clear();
    }
    void TearDown() override
    {
        // The fixture's members live on past TearDown, so without this the player would be
        // destroyed only after the base class had finished its own teardown.
        player.reset();
        UiTest::TearDown();
        std::error_code ec;
        // The error code form does not throw on a file system error, so a folder that cannot be
        // removed does not fail the test.
        std::filesystem::remove_all(folder, ec);
    }

    // Parses the script and makes a player for it without running a frame, so a setting chained to
    // the call holds from the first step. The new player is built before the old one is destroyed,
    // and a reference from an earlier call is dead afterwards.
    ScriptPlayer& Play(const std::string& script)
    {
        player = std::make_unique<ScriptPlayer>(InputScript::Parse(script), folder);
        return *player;
    }
    // Steps until the player stops; the frames it took.
    int PlayOut(int maxFrames = 2000)
    {
        // The count stays 0 when the script did not parse, since such a player is never playing.
        // The cap keeps an `until` without a bound from hanging the test; a script cut off by it
        // is still playing, so callers check the state as well.
        int frames = 0;
        while (player->IsPlaying() && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    // A screen of controls: the panel with "Play" fades in; "Name" takes text; "Handle" can
    // be dragged onto "Goal"; "Board" lies behind them all; "Ask" opens a two-button dialog;
    // "Next" loads the scene "Second", whose "Marker" records the random source as it wakes.
    void BuildScreen()
    {
        MakeEventSystem();
        SceneObject* canvas = MakeCanvas();
        // Made first, so the canvas's later children lie in front of it and it receives only what
        // misses them, such as the drag between two bare points in the top left corner.
        SceneObject* board = MakeImage("Board", canvas, {}, {1000, 800});
        // Dark, with red at 0.1, so that the picture test can tell it from the white field and the
        // green button.
        board->GetComponent<Image>()->SetColor({0.1f, 0.1f, 0.3f, 1});
        board->AddComponent<test::EventRecorder>(events);
        SceneObject* panel = MakeRect("Panel", canvas, {0, 200}, {300, 100});
        panel->AddComponent<CanvasGroup>()->SetAlpha(0);
        panel->AddComponent<FadeIn>(30);
        SceneObject* play = MakeImage("Play", panel);
        // Green without any red: the picture test looks for both at the button's middle.
        play->GetComponent<Image>()->SetColor({0, 0.8f, 0, 1});
        play->AddComponent<Button>()->OnClick().AddListener([this] { ++plays; });

        SceneObject* name = MakeImage("Name", canvas, {0, -200}, {300, 60});
        auto* field = name->AddComponent<InputField>();
        SceneObject* label = MakeRect("Label", name, {}, {300, 60});
        field->SetTextComponent(label->AddComponent<Text>());
        // Keeps the field's whole text after each change, so `typed` ends as the final content,
        // with what Backspace took away already gone.
        field->OnValueChanged().AddListener([this](const std::string& text) { typed = text; });

        MakeImage("Handle", canvas, {-300, 0})->AddComponent<test::EventRecorder>(events);
        MakeImage("Goal", canvas, {300, 0})->AddComponent<test::EventRecorder>(events);
        MakeImage("Ask", canvas, {-300, -300})->AddComponent<Button>()->OnClick().AddListener([this] {
            // Each button leaves its own word, which shows which one a script's `answer` pressed:
            // 0 stands for "Yes" and 1 for "No".
            NativeDialogs::Desktop().ShowAlert("Sure?", "Go on?", "Yes", "No", [this] { answer = "yes"; },
                                              [this] { answer = "no"; });
        });
        MakeImage("Next", canvas, {300, -300})->AddComponent<Button>()->OnClick().AddListener([] {
            SceneManager::LoadScene("Second");
        });
        // Stands outside the canvas, since it reads the polled input and needs no pointer events.
        keys = SceneObject::Create("Keys")->AddComponent<KeyRecorder>();
        // Only registered here; the marker is made, and draws its numbers, when a tap on "Next"
        // loads the scene.
        engine->GetRegistry().RegisterScene("Second", [](Scene&) {
            SceneObject::Create("Marker")->AddComponent<RandomRecorder>();
        });
    }

    std::filesystem::path folder;
    // Owned here and replaced by each Play; empty until the first one, so PlayOut must not be
    // called before it.
    std::unique_ptr<ScriptPlayer> player;
    // Shared with every recorder on the screen, so events from different objects land in one list.
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    int plays = 0;
    std::string typed;
    // Points at a component of the scene and does not own it; null unless BuildScreen has run.
    KeyRecorder* keys = nullptr;
    std::string answer;
};

TEST_F(ScriptPlayerTest, EveryCommandDrivesTheScreen)
{
    BuildScreen();
    Play(R"(# every command, in the order a person would use them
seed 7
until Play 100        # the panel fades in over 30 frames
tap Play
type Name Ada Lovelace
key Return
key Space
drag Handle Goal 6
drag 50,750 150,700
tap Ask
answer 1
wait 3
shot "screens/every command.png"
tap Next
until Marker
)");
    PlayOut();
    ASSERT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
    EXPECT_EQ(player->ExitStatus(), 0);

    // Exactly one: the Return and Space sent after the tap must not click the button a second
    // time.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(typed, "Ada Lovelace");
    // A superset, because the recorders may note other events as well; only these five have to be
    // there.
    EXPECT_THAT(*events, ::testing::IsSupersetOf({"Handle:begindrag", "Goal:drop", "Handle:enddrag", "Board:begindrag",
                                                  "Board:enddrag"}));
    // Buttons count from 0, so `answer 1` picked the second one.
    EXPECT_EQ(answer, "no");
    // The shot shows the screen as it was: the green button above the white field.
    auto shot = Files::Read(folder / "screens" / "every command.png");
    ASSERT_TRUE(shot);
    Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(shot->data(), shot->size()));
    EXPECT_EQ(picture.Width(), 1000);
    // Picture points count from the bottom left. The panel sits 200 above the middle of a 1000 by
    // 800 screen, so the button's centre is at 500,600; the field, 200 below it, is at 500,200,
    // and 100,700 is bare board.
    EXPECT_GT(picture.GetPixel(500, 600).g, 0.7f);
    EXPECT_LT(picture.GetPixel(500, 600).r, 0.1f);
    EXPECT_GT(picture.GetPixel(500, 200).r, 0.9f);
    EXPECT_LT(picture.GetPixel(100, 700).r, 0.2f);

    // The seed is set at once and again as "Second" loads, before its objects wake.
    Random::InitState(7);
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(Random::Range(0, 1'000'000));
    // Equality also shows that nothing drew between the second seeding and the marker's waking: a
    // single draw in between would shift all three numbers.
    EXPECT_EQ(RandomRecorder::drawn, expected);

    EXPECT_TRUE(log->Contains("Input script line 5: type Name"));
    EXPECT_TRUE(log->Contains("Input script line 8: drag Handle Goal 6"));
    EXPECT_TRUE(log->Contains("Input script: played to the end"));
    // A typed text may be private, so the log gives the command and the field but leaves the text
    // out. Every line is searched, not just the one for `type`.
    for (auto& line : log->Lines()) EXPECT_THAT(line, ::testing::Not(HasSubstr("Lovelace")));
}

// Kept for a later scene, a seed passes the scenes on the way (the menus before a game) and is
// set again as the scene it is for loads, whose objects then wake to the seeded draws.
TEST_F(ScriptPlayerTest, ASeedForALaterScenePassesTheScenesOnTheWay)
{
    for (const char* name : {"OnTheWay", "TheGame"})
        engine->GetRegistry().RegisterScene(name, [](Scene&) { SceneObject::Create("Marker")->AddComponent<RandomRecorder>(); });
    // The wait only keeps the script playing: the test steps 2 + 3 + 3 = 8 frames by hand, well
    // inside the 30, so the player is still there when each scene loads.
    Play("seed 7\nwait 30\n").SetSeededScenes([](const Scene& scene) { return scene.Name() == "TheGame"; });
    Step(2);
    SceneManager::LoadScene("OnTheWay");
    Step(3);
    SceneManager::LoadScene("TheGame");
    Step(3);
    // Three draws from each of the two scenes; those of "TheGame" start at index 3, and only they
    // have to match the seed.
    ASSERT_EQ(RandomRecorder::drawn.size(), 6u);
    Random::InitState(7);
    std::vector<int> seeded;
    for (int i = 0; i < 3; ++i) seeded.push_back(Random::Range(0, 1'000'000));
    EXPECT_EQ(std::vector<int>(RandomRecorder::drawn.begin() + 3, RandomRecorder::drawn.end()), seeded);
    EXPECT_TRUE(log->Contains("Input script: seed 7 again as \"TheGame\" loads"));
    // The first scene must load without using up the seed, or "TheGame" would wake to other
    // numbers.
    EXPECT_FALSE(log->Contains("again as \"OnTheWay\""));
}

TEST_F(ScriptPlayerTest, KeysReachThePolledInput)
{
    BuildScreen();
    Play("key Space\nkey Space\n");
    PlayOut();
    EXPECT_EQ(player->GetState(), ScriptPlayer::State::Finished);
    // Two presses of one key in a row must arrive as two, so the key has to be seen up in between;
    // a key held through both commands would count once.
    EXPECT_EQ(keys->spaces, 2);
}

TEST_F(ScriptPlayerTest, TypeAndKeySendWhatAKeyboardSends)
{
    BuildScreen();
    // Letters of the navigation axes, a capital and a symbol, key by key; Backspace edits.
    Play("type Name wasd\nkey M\nkey @\nkey x\nkey Backspace\n");
    PlayOut();
    ASSERT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
    // The x was typed and then taken away by Backspace, so it is missing here but present among
    // the keys below.
    EXPECT_EQ(typed, "wasdM@");
    // The recorder sees keys, not characters: M shows as "m", and the @ does not show at all
    // because its key is no letter.
    EXPECT_EQ(keys->downs, "wasdmx");
    EXPECT_EQ(keys->shiftedDowns, 1); // M (the @ is Shift with Alpha2)
}

// A wipe zig-zags under one press: down at the first point, STEPS moves along each leg, one a
// frame, through every point in order, up at the last; straight to the screen or as the mouse of
// a window at half the screen's size.
TEST_F(ScriptPlayerTest, ADragThroughPointsIsOnePressAlongEachLegInTurn)
{
    BuildScreen();
    Step();
    Vector2 handle, goal;
    ASSERT_TRUE(InputSimulator::ScreenPointOf("Handle", handle));
    ASSERT_TRUE(InputSimulator::ScreenPointOf("Goal", goal));
    // The two objects' centres with two bare points between them give three legs.
    const std::vector<Vector2> points{handle, {450, 600}, {550, 200}, goal};
    const int steps = 4;
    std::vector<Vector2> expected{points[0]};
    // Each leg begins at its first move, since its starting point is already there as the end of
    // the leg before. That makes 1 + 3 * 4 = 13 places; on the first leg, from 200,400 to 450,600,
    // the first move ends at 262.5,450.
    for (size_t leg = 1; leg < points.size(); ++leg)
        for (int i = 1; i <= steps; ++i)
            expected.push_back(Vector2::LerpUnclamped(points[leg - 1], points[leg], float(i) / float(steps)));

    for (bool throughWindow : {false, true}) {
        SCOPED_TRACE(throughWindow ? "through the window" : "to the screen");
        // Half the 1000 by 800 screen, so one window pixel covers two screen pixels each way and
        // the player's points have to be scaled before they match.
        if (throughWindow) WindowInput::SetWindowSize({500, 400});
        auto* touches = SceneObject::Create("Touches")->AddComponent<TouchRecorder>();
        Play("drag Handle 450,600 550,200 Goal 4\n").SetThroughWindow(throughWindow);
        PlayOut();
        ASSERT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
        // Two more frames before the counts are read, so that a late release or a stray second
        // press would still show.
        Step(2);
        EXPECT_EQ(touches->presses, 1);
        EXPECT_EQ(touches->releases, 1);
        // Checked before the loop, which indexes both lists; a point sent twice or left out shows
        // here first.
        ASSERT_EQ(touches->held.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(touches->held[i].x, expected[i].x, 1.5f) << "frame " << i;
            EXPECT_NEAR(touches->held[i].y, expected[i].y, 1.5f) << "frame " << i;
        }
        // The next pass makes a recorder of its own with counts at zero, so this one goes and a
        // frame passes first.
        Object::Destroy(touches->GetSceneObject());
        Step();
    }
    EXPECT_TRUE(log->Contains("Input script line 1: drag Handle 450,600 550,200 Goal 4"));
}

TEST_F(ScriptPlayerTest, WaitCountsFramesFromTheEndOfTheFrameItStartsIn)
{
    Play("wait 30\n");
    // The frame the command starts in, and then 30 more.
    EXPECT_EQ(PlayOut(), 31);
    Play("wait 0\nwait 1\n");
    // `wait 0` is over at the end of its first frame and the next command starts in that same
    // frame, so `wait 1` needs just one more: two frames in all, not three.
    EXPECT_EQ(PlayOut(), 2);
}

TEST_F(ScriptPlayerTest, UntilWaitsForTheObjectAndNoLonger)
{
    BuildScreen();
    Play("until Play\n");
    // Ready once the panel is fully faded in, 30 frames on.
    EXPECT_EQ(PlayOut(), 30);
    EXPECT_EQ(player->GetState(), ScriptPlayer::State::Finished);
}

struct FailureCase {
    const char* name;
    const char* script;
    int line;
    // Part of the reason given, not the whole of it.
    const char* why;
    int frames; // the frames until it stops
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ScriptFailureTest : public ScriptPlayerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailureTest, StopsWithStatus2AtTheLine)
{
    const auto& c = GetParam();
    BuildScreen();
    Play(c.script);
    // The exact count matters: it tells a script refused before it began from one that failed
    // while running, and pins down when a bound runs out.
    EXPECT_EQ(PlayOut(), c.frames);
    EXPECT_EQ(player->GetState(), ScriptPlayer::State::Failed);
    EXPECT_EQ(player->ExitStatus(), 2);
    EXPECT_EQ(player->Line(), c.line);
    EXPECT_THAT(player->Failure(), HasSubstr(c.why));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Input script line " + std::to_string(c.line) + ": " + player->Failure()));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ScriptFailureTest,
    ::testing::Values(
        // A line that does not parse stops the script before anything runs.
        FailureCase{"UnknownCommand", "wait 2\n\njump 3\n", 3, "unknown command \"jump\"", 0},
        FailureCase{"MalformedNumber", "wait two\n", 1, "wait takes a number of frames", 0},
        FailureCase{"UnknownKey", "key Hyper\n", 1, "no key is named \"Hyper\"", 0},
        FailureCase{"MissingObject", "wait 1\n# none\ntap Nowhere\n", 3, "no active object is named \"Nowhere\"", 2},
        FailureCase{"MissingDragEnd", "drag Handle Nowhere\n", 1, "no active object is named \"Nowhere\"", 1},
        FailureCase{"MissingField", "type Nowhere secret\n", 1, "no active object is named \"Nowhere\"", 1},
        // The first check is at the end of the frame the command starts in, then one a frame.
        FailureCase{"UntilRunsOut", "until Nowhere 5\n", 1, "\"Nowhere\" was not there within 5 frames", 6},
        FailureCase{"UntilFadingTooLong", "until Play 10\n", 1, "\"Play\" is drawn at 37% alpha", 11},
        FailureCase{"NoDialogToAnswer", "answer 0\n", 1, "no open dialog has a button 0", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptPlayerTest, TypedTextIsNotLoggedWhenTheLineFails)
{
    // No screen is built, so the field cannot be found and the error is logged; that path, too,
    // must leave the text out.
    Play("type Nowhere hunter2\n");
    PlayOut();
    EXPECT_EQ(player->GetState(), ScriptPlayer::State::Failed);
    for (auto& line : log->Lines()) EXPECT_THAT(line, ::testing::Not(HasSubstr("hunter2")));
}

// What `until` waits for: an active object of that name, fully faded in, its centre on the
// screen and under nothing that is drawn in front of it.
struct ReadyCase {
    const char* name;
    // Changes the plain screen just before the frame that precedes the check; it gets the canvas
    // to put things on and the target to alter.
    std::function<void(test::UiTest&, SceneObject* canvas, SceneObject* target)> arrange;
    bool ready;
    const char* why;
};
void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }

class ReadinessTest : public test::UiTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadinessTest, IsReadyOnlyWhenSomeoneCouldTapIt)
{
    const auto& c = GetParam();
    MakeEventSystem();
    SceneObject* canvas = MakeCanvas();
    SceneObject* target = MakeRect("Target", canvas, {0, 0}, {200, 100});
    target->AddComponent<Image>();
    c.arrange(*this, canvas, target);
    // The objects were only just made or moved; a frame runs so that the check sees them as the
    // engine does in play.
    Step();
    ObjectView view = ScreenObjects::Inspect("Target");
    EXPECT_EQ(view.ready, c.ready) << view.why;
    EXPECT_THAT(view.why, HasSubstr(c.why));
}

// A free function, so that the case tables' lambdas, which capture nothing, can call it. The
// halves tie the middle of the rectangle to the middle of its parent, so `position` is the
// distance between the two centres.
SceneObject* Rect(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size)
{
    SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
    static_cast<RectTransform*>(obj->GetTransform())->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return obj;
}

// What counts is the target's centre at 500,400, not its whole area: the veil, 200 wide and 50 to
// the right, spans 450 to 650 and so covers it while leaving part of the target free.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadinessTest,
    ::testing::Values(
        ReadyCase{"Plain", [](auto&, auto*, auto*) {}, true, ""},
        ReadyCase{"Inactive", [](auto&, auto*, SceneObject* t) { t->SetActive(false); }, false,
                  "no active object is named \"Target\""},
        ReadyCase{"ImageHalfFaded", [](auto&, auto*, SceneObject* t) { t->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f}); },
                  false, "drawn at 50% alpha"},
        ReadyCase{"GroupAboveFaded",
                  [](auto&, SceneObject* canvas, auto*) { canvas->AddComponent<CanvasGroup>()->SetAlpha(0.25f); }, false,
                  "drawn at 25% alpha"},
        ReadyCase{"CoveredByALaterSibling",
                  [](auto&, SceneObject* canvas, auto*) { Rect("Veil", canvas, {50, 0}, {200, 200})->AddComponent<Image>(); },
                  false, "covered by \"Veil\""},
        ReadyCase{"CoveredByAnInvisibleBlocker",
                  [](auto&, SceneObject* canvas, auto*) {
                      // Fully transparent, yet it still takes the tap, so being covered does not
                      // depend on being visible.
                      Rect("Blocker", canvas, {}, {1000, 800})->AddComponent<Image>()->SetColor({0, 0, 0, 0});
                  },
                  false, "covered by \"Blocker\""},
        ReadyCase{"CoveredByACanvasInFront",
                  [](test::UiTest&, auto*, auto*) {
                      SceneObject* top = SceneObject::CreateWith<RectTransform>("Top");
                      // The order between canvases decides here, as the popup is no sibling of the
                      // target.
                      top->AddComponent<Canvas>()->SetSortingOrder(5);
                      top->AddComponent<GraphicRaycaster>();
                      Rect("Popup", top, {}, {400, 400})->AddComponent<Image>();
                  },
                  false, "covered by \"Popup\""},
        ReadyCase{"ACanvasBehindDoesNotCover",
                  [](test::UiTest&, auto*, auto*) {
                      SceneObject* back = SceneObject::CreateWith<RectTransform>("Back");
                      // Drawn behind the target's canvas, so even a wall as large as the screen
                      // does not cover it.
                      back->AddComponent<Canvas>()->SetSortingOrder(-5);
                      back->AddComponent<GraphicRaycaster>();
                      Rect("Wall", back, {}, {1000, 800})->AddComponent<Image>();
                  },
                  true, ""},
        ReadyCase{"AnEarlierSiblingIsBehind",
                  [](auto&, SceneObject* canvas, SceneObject* t) {
                      Rect("Floor", canvas, {}, {1000, 800})->AddComponent<Image>();
                      // The floor was added after the target and would lie over it; this puts the
                      // target back in front.
                      t->GetTransform()->SetAsLastSibling();
                      // A pointer at this point now finds the floor and not the target, which must
                      // still count as ready, because the floor is drawn behind it.
                      t->GetComponent<Image>()->SetRaycastTarget(false); // a label over the floor
                  },
                  true, ""},
        ReadyCase{"ItsOwnChildIsPartOfIt",
                  [](auto&, auto*, SceneObject* t) { Rect("Caption", t, {}, {200, 100})->AddComponent<Image>(); }, true,
                  ""},
        ReadyCase{"OffTheScreen",
                  [](auto&, auto*, SceneObject* t) {
                      // 900 to the right of the middle puts the centre at 1400 on a screen 1000
                      // wide.
                      static_cast<RectTransform*>(t->GetTransform())->SetAnchoredPosition({900, 0});
                  },
                  false, "off the screen"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tap on a named object that would not reach it stops the script at its line, naming what is
// in the way, and presses nothing; one that reaches it (through its own label, too) presses it.
// With taps unchecked (a game's fixture) every tap goes to whatever lies at the object's point.
struct TapCase {
    const char* name;
    std::function<void(test::UiTest&, SceneObject* canvas, SceneObject* button)> arrange;
    // The name the script taps, which may be the label on the button and not the button itself.
    const char* target;
    const char* why; // empty: the tap reaches the button
    bool checked = true;
    int presses = 1; // when the script plays on
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapReachTest : public ScriptPlayerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapReachTest, ATapThatWouldNotReachItsTargetFailsAtOnce)
{
    const auto& c = GetParam();
    MakeEventSystem();
    SceneObject* canvas = MakeCanvas();
    SceneObject* button = MakeImage("Press", canvas, {0, 0}, {200, 100});
    int presses = 0;
    button->AddComponent<Button>()->OnClick().AddListener([&] { ++presses; });
    // Takes no pointer itself, so a tap at the label's centre goes on to the button beneath; that
    // is how the "Label" cases reach it or fail.
    MakeRect("Label", button, {}, {200, 100})->AddComponent<Text>()->SetRaycastTarget(false);
    c.arrange(*this, canvas, button);
    Step();
    // The wait gives the click frames in which to arrive before the script ends and the presses
    // are counted.
    Play(std::string("tap ") + c.target + "\nwait 3\n").SetTapsChecked(c.checked);
    const int frames = PlayOut();
    if (std::string(c.why).empty()) {
        EXPECT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
        // An unchecked tap that hits something else also plays to the end, so the state alone
        // would not show whether the button was pressed.
        EXPECT_EQ(presses, c.presses);
        return;
    }
    EXPECT_EQ(frames, 1) << "it stops at the end of the frame the tap starts in";
    EXPECT_EQ(player->GetState(), ScriptPlayer::State::Failed);
    EXPECT_EQ(player->Line(), 1);
    EXPECT_THAT(player->Failure(), HasSubstr(std::string("a tap on \"") + c.target + "\" would not reach it: " + c.why));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Input script line 1: " + player->Failure()));
    // Further frames would bring out a press that had been sent in spite of the failure.
    Step(5);
    EXPECT_EQ(presses, 0) << "nothing was pressed";
}

// These reasons give a cover's full path, such as "Canvas/Veil", where the readiness cases look
// for its bare name. The two unchecked cases finish with 0 presses: the tap is sent and the script
// goes on, but the button does not get it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapReachTest,
    ::testing::Values(
        TapCase{"Plain", [](auto&, auto*, auto*) {}, "Press", ""},
        TapCase{"ThroughItsLabel", [](auto&, auto*, auto*) {}, "Label", ""},
        TapCase{"CoveredByALaterSibling",
                [](auto&, SceneObject* canvas, auto*) { Rect("Veil", canvas, {50, 0}, {300, 200})->AddComponent<Image>(); },
                "Press", "\"Press\" is covered by \"Canvas/Veil\""},
        TapCase{"CoveredByAnInvisibleBlocker",
                [](auto&, SceneObject* canvas, auto*) {
                    Rect("Blocker", canvas, {}, {1000, 800})->AddComponent<Image>()->SetColor({0, 0, 0, 0});
                },
                "Press", "\"Press\" is covered by \"Canvas/Blocker\""},
        TapCase{"CoveredByACanvasInFront",
                [](test::UiTest&, auto*, auto*) {
                    SceneObject* top = SceneObject::CreateWith<RectTransform>("Top");
                    top->AddComponent<Canvas>()->SetSortingOrder(5);
                    top->AddComponent<GraphicRaycaster>();
                    Rect("Popup", top, {}, {400, 400})->AddComponent<Image>();
                },
                "Press", "\"Press\" is covered by \"Top/Popup\""},
        TapCase{"OffTheScreen",
                [](auto&, auto*, SceneObject* b) { static_cast<RectTransform*>(b->GetTransform())->SetAnchoredPosition({900, 0}); },
                "Press", "\"Press\" has its centre off the screen"},
        TapCase{"SwitchedOff", [](auto&, auto*, SceneObject* b) { b->GetComponent<Button>()->SetInteractable(false); },
                "Press", "\"Press\" is not interactable"},
        TapCase{"UnderAGroupThatAllowsNoInteraction",
                [](auto&, SceneObject* canvas, auto*) { canvas->AddComponent<CanvasGroup>()->SetInteractable(false); },
                "Press", "\"Press\" is not interactable"},
        TapCase{"ItsLabelOnASwitchedOffButton",
                [](auto&, auto*, SceneObject* b) { b->GetComponent<Button>()->SetInteractable(false); }, "Label",
                "\"Label\" lies on \"Canvas/Press\", which is not interactable"},
        TapCase{"UncheckedACoveredTapGoesToTheCover",
                [](auto&, SceneObject* canvas, auto*) { Rect("Veil", canvas, {50, 0}, {300, 200})->AddComponent<Image>(); },
                "Press", "", false, 0},
        TapCase{"UncheckedASwitchedOffButtonPressesNothing",
                [](auto&, auto*, SceneObject* b) { b->GetComponent<Button>()->SetInteractable(false); }, "Press", "",
                false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A drag starts only from a piece a child could take: its centre on the screen and drawn. One
// out of reach stops the script at its line, naming the piece and where it is, and moves
// nothing, in a game's fixture (taps unchecked) as in any run; one a child could take is dragged.
struct DragCase {
    const char* name;
    std::function<void(SceneObject* canvas, SceneObject* piece)> arrange;
    const char* why; // empty: the drag plays
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragReachTest : public ScriptPlayerTest, public ::testing::WithParamInterface<DragCase> {};

// Runs every case twice, with taps checked and unchecked, and expects the same outcome, since
// switching off the check on taps must not switch off the one on drags.
TEST_P(DragReachTest, ADragStartsOnlyFromAPieceAChildCouldTake)
{
    const auto& c = GetParam();
    MakeEventSystem();
    SceneObject* canvas = MakeCanvas();
    SceneObject* piece = MakeImage("Piece", canvas, {-300, 0});
    piece->AddComponent<test::EventRecorder>(events);
    MakeImage("Goal", canvas, {300, 0})->AddComponent<test::EventRecorder>(events);
    c.arrange(canvas, piece);
    Step();
    for (bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "taps checked" : "a game's fixture");
        // Both passes share one list, so the first one's events would otherwise satisfy or spoil
        // the second's checks.
        events->clear();
        // The wait leaves frames for the drop to reach the goal before the events are read.
        Play("drag Piece Goal 4\nwait 2\n").SetTapsChecked(checked);
        PlayOut();
        if (std::string(c.why).empty()) {
            EXPECT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
            EXPECT_THAT(*events, ::testing::IsSupersetOf({"Piece:begindrag", "Goal:drop"}));
            continue;
        }
        EXPECT_EQ(player->GetState(), ScriptPlayer::State::Failed);
        EXPECT_EQ(player->Line(), 1);
        EXPECT_THAT(player->Failure(), HasSubstr(c.why));
        // A drag that had begun in spite of the failure would show up within these frames.
        Step(5);
        EXPECT_THAT(*events, ::testing::Not(::testing::Contains("Piece:begindrag"))) << "nothing was taken";
    }
}

// The places in the messages are screen points: 300 left of the middle is 200,400, and 900 above
// it is 200,1300. A group at 10% already counts as not drawn. An inactive piece fails earlier,
// when its name is looked up, and so has a different reason and no place.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragReachTest,
    ::testing::Values(
        DragCase{"OnTheScreen", [](auto*, auto*) {}, ""},
        DragCase{"AboveTheScreen",
                 [](auto*, SceneObject* p) { static_cast<RectTransform*>(p->GetTransform())->SetAnchoredPosition({-300, 900}); },
                 "a drag from \"Piece\" would not reach it: \"Piece\" has its centre off the screen, at 200,1300"},
        DragCase{"FadedOut", [](auto*, SceneObject* p) { p->GetComponent<Image>()->SetColor({1, 1, 1, 0}); },
                 "a drag from \"Piece\" would not reach it: \"Piece\" is not drawn (at 0% alpha), at 200,400"},
        DragCase{"UnderAFadedGroup", [](SceneObject* canvas, auto*) { canvas->AddComponent<CanvasGroup>()->SetAlpha(0.1f); },
                 "\"Piece\" is not drawn (at 10% alpha), at 200,400"},
        DragCase{"Inactive", [](auto*, SceneObject* p) { p->SetActive(false); }, "no active object is named \"Piece\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no canvas of its own: the camera looks straight at the origin, so the sprite there lands
// in the middle of the screen, at 500,400.
TEST_F(ScriptPlayerTest, AWorldObjectIsReadyUntilTheInterfaceCoversIt)
{
    test::MakeMainCamera({0, 0, -10}, 5);
    SceneObject* sprite = SceneObject::Create("Star");
    sprite->AddComponent<SpriteRenderer>();
    Step();
    ObjectView view = ScreenObjects::Inspect("Star");
    EXPECT_TRUE(view.ready) << view.why;
    EXPECT_NEAR(view.point.x, 500, 0.5f);
    EXPECT_NEAR(view.point.y, 400, 0.5f);

    // The dialog is interface drawn over the world, so it covers the sprite although the sprite
    // itself has not changed.
    NativeDialogs::Desktop().ShowAlert("Hello", "A dialog over everything", "OK", [] {});
    Step();
    view = ScreenObjects::Inspect("Star");
    EXPECT_FALSE(view.ready);
    // Only the fact of a cover is checked, so the objects that make up the dialog may change their
    // names.
    EXPECT_THAT(view.why, HasSubstr("covered by"));
}

} // namespace
} // namespace Velmora::Cli
