// The letters, clock and shapes lessons, each played by its fixture to one finish: under the
// in-game canvas, with a shot of its task game mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"
#include "content/tests/TeacherMarkShot.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_794187b2/ShapesLesson.h"
#include "GameContents/games/introduction/LantorixManagment_introduction_38f31787/ClockLesson.h"
#include "GameContents/games/introduction/LantorixManagment_introduction_9b43a8ea/LettersLesson.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cstdlib>

namespace Velmora::Cli::test {
namespace {

namespace Shapes = GameContents::LantorixManagement_introduction_794187b2;
namespace Letters = GameContents::LantorixManagment_introduction_9b43a8ea;
namespace Clock = GameContents::LantorixManagment_introduction_38f31787;

class PresentedLessonsSampleTest : public SampleFixtureTest {};

// The shapes: the square tried on the circle's hat first (it shakes home), then the circle and
// the star; shot while the first hat waits, with the hat, its three shapes and the master in its
// corner drawn; two rounds, the goodbye, one finish.
TEST_F(PresentedLessonsSampleTest, TheShapesFixtureDragsEachHatsShapeInToOneFinish)
{
    const std::string id = "introduction_shapes";
    bool shot = false;
    int waited = 0, rounds = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        auto* scenario = engine::SceneObject::FindObjectOfType<Shapes::IntroductionGameScenario>();
        if (!scenario) return;
        rounds = std::max(rounds, scenario->iteration);
        if (shot || scenario->iteration != 1 || ++waited < 150) return;
        shot = true;
        const auto& screen = Shoot(id + "-hat.png");
        for (const char* name : {"HatRig0", "Shape0_circle", "Shape0_square", "Shape0_triangle", "MasterRig", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_FALSE(engine::testing::Shows(screen, "Shape1_star")) << "the second round waits";
        // The master waits on the grass and the hat floats in its bubble: the master put back up
        // in the top left corner, in the air, and the hat laid down on the grass, are told.
        const auto moved = [](const char* name, engine::Vector3 by) {
            return engine::SceneObject::Find(name)->GetTransform()->LocalPosition() + by;
        };
        ExpectToldWhenPutBack("Master", moved("Master", {-740, 720, 0}), "Canvas/Master/MasterRig (the skeleton teacher.skel.json) at ");
        ExpectToldWhenPutBack("Hat0", moved("Hat0", {0, -500, 0}), "Canvas/Round0/Hat0/HatRig0 (the skeleton hat.skel.json) at ");
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(log->Count("IntroductionGameRound: "), 0);
    EXPECT_EQ(log->Count("HatElmnt: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(PresentedLessonsSampleTest, TheShapesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_shapes", 15000); }

// The letters: the sun chosen first and its N tapped out of order (the word starts again), then
// the cat; shot while the sun is spelled, with its letters on their line, the S spelled (greyed by its
// button) and the other card turned away; two words, the goodbye, one finish.
TEST_F(PresentedLessonsSampleTest, TheLettersFixtureSpellsBothWordsToOneFinish)
{
    const std::string id = "introduction_letters_words";
    bool shot = false, catClueSeen = false, bothClues = false;
    int waited = 0, words = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    // The blackboard shows each letter over a picture of its word: the apple's red, the ball's
    // dark patches, the cat's yellow.
    const auto expectBoard = [&](const engine::RenderTexture& screen) {
        const auto page = engine::testing::ScreenRectOf(engine::SceneObject::Find("Background"), false);
        ASSERT_TRUE(page);
        int i = 0;
        for (const auto& colour : {engine::Color32{0xFC, 0x54, 0x14}, engine::Color32{0x44, 0x4C, 0x4C},
                                   engine::Color32{0xFC, 0xC4, 0x24}}) {
            // Each picture's box in the 1024 x 576 page: 52 wide from x 71, 68 apart, y 262 to 314.
            const float left = 71.0f + 68.0f * float(i++);
            const auto picture = PartOf(*page, left / 1024, 262.0f / 576, (left + 52) / 1024, 314.0f / 576);
            EXPECT_GE(PixelsNear(screen, picture, colour), 150) << "the blackboard's picture " << i;
        }
    };
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& {
            const auto& screen = Shoot(file);
            expectBoard(screen);
            return screen;
        });
        auto* lesson = engine::SceneObject::FindObjectOfType<Letters::LetterGameEventHandler>();
        if (!lesson || lesson->words.size() != 2) return;
        words = std::max(words, lesson->currentWord);
        const bool catClue = engine::SceneObject::Find("Clue_cat") != nullptr;
        catClueSeen = catClueSeen || catClue;
        bothClues = bothClues || (catClue && engine::SceneObject::Find("Clue_sun"));
        auto* sun = lesson->words[1].Get();
        if (shot || !sun || sun->currentLetter != 1 || ++waited < 20) return;
        shot = true;
        const auto& screen = Shoot(id + "-spelling.png");
        for (const char* name : {"Letter_sun_S", "Letter_sun_U", "Letter_sun_N", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_FALSE(engine::testing::Shows(screen, "Card_cat")) << "turned away";
        // The sun's small picture stands above its letters while they are spelt; the cat's waits.
        ExpectWordPicture(screen, "Clue_sun", {0xFC, 0xB4, 0x04});
        EXPECT_EQ(engine::SceneObject::Find("Clue_cat"), nullptr);
        const auto clue = engine::testing::ScreenRectOf(engine::SceneObject::Find("Clue_sun"));
        const auto u = engine::testing::ScreenRectOf(engine::SceneObject::Find("Letter_sun_U"));
        ASSERT_TRUE(clue && u);
        EXPECT_GE(clue->y, u->y + u->height) << "above the letters";
        expectBoard(screen);
        EXPECT_EQ(sun->letters[0]->image->Color(), (engine::Color{1, 1, 1, 1}));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(catClueSeen) << "the cat's picture while the cat is spelt";
    EXPECT_FALSE(bothClues) << "one word's picture at a time";
    EXPECT_EQ(words, 2);
    EXPECT_EQ(log->Count("WordHandler: "), 0);
    EXPECT_EQ(log->Count("TeacherBase: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(PresentedLessonsSampleTest, TheLettersFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_letters_words", 15000); }

// The clock: the large clock built act by act and its two hands tapped, then three rounds of
// shuffled small clocks, a wrong one first each time; shot while the large clock is built, and
// while the small clocks wait, each drawn; one finish.
TEST_F(PresentedLessonsSampleTest, TheClockFixtureFindsEachAskedClockToOneFinish)
{
    const std::string id = "introduction_clock";
    bool clockShot = false, smallShot = false;
    int waited = 0;
    // A clock shows its hands: pixels of the big hand's blue and the little hand's red on its face.
    const auto expectHands = [](const engine::RenderTexture& screen, const char* name) {
        auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
        ASSERT_TRUE(rect) << name;
        int blue = 0, red = 0;
        for (int y = std::max(0, rect->y); y < std::min(screen.Height(), rect->y + rect->height); ++y)
            for (int x = std::max(0, rect->x); x < std::min(screen.Width(), rect->x + rect->width); ++x) {
                const auto c = screen.Texel(x, y);
                const auto near = [&c](int r, int g, int b) {
                    return std::abs(int(c.r) - r) < 28 && std::abs(int(c.g) - g) < 28 && std::abs(int(c.b) - b) < 28;
                };
                blue += near(0x1E, 0x88, 0xE5);
                red += near(0xE5, 0x39, 0x35);
            }
        EXPECT_GT(blue, 20) << name << ": the big hand";
        EXPECT_GT(red, 20) << name << ": the little hand";
    };
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        auto* teacher = engine::SceneObject::FindObjectOfType<Clock::ClockTeacher>();
        if (!teacher || !teacher->mainClock) return;
        if (!clockShot && teacher->mainClock->currentAct == 5) {
            clockShot = true;
            const auto& screen = Shoot(id + "-clock.png");
            EXPECT_TRUE(engine::testing::Shows(screen, "MainClockRig"));
            EXPECT_FALSE(engine::testing::Shows(screen, "ClockRig0")) << "the small clocks wait";
            expectHands(screen, "MainClockRig");
        }
        if (smallShot || teacher->Round() != 1 || !teacher->raycaster->Enabled() || ++waited < 20) return;
        smallShot = true;
        const auto& screen = Shoot(id + "-clocks.png");
        for (const char* name : {"ClockRig0", "ClockRig1", "ClockRig2", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        for (const char* name : {"ClockRig0", "ClockRig1", "ClockRig2"}) expectHands(screen, name);
        // Each on the open wall, not over the shelf, the window or a picture the room paints.
        for (const char* name : {"Clock0", "Clock1", "Clock2"}) {
            const auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
            ASSERT_TRUE(rect) << name;
            const int things = SceneryThingsIn(*rect);
            EXPECT_LT(50 * things, rect->width * rect->height) << name << " at (" << rect->x << "," << rect->y << " "
                                                               << rect->width << "x" << rect->height << ") stands over "
                                                               << things << " painted pixels of the room";
        }
        EXPECT_FALSE(engine::testing::Shows(screen, "MainClockRig")) << "faded away";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(clockShot);
    EXPECT_TRUE(smallShot);
    EXPECT_EQ(log->Count("ClockTeacher: "), 0);
    EXPECT_EQ(log->Count("MainClockAnimation: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(PresentedLessonsSampleTest, TheClockFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_clock", 15000); }

} // namespace
} // namespace Velmora::Cli::test
