// A game scene as a child sees it: its stage (the canvas picture the game is laid out on) fills
// the view, and what the game shows lies inside the stage.
#include "content/tests/SampleFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <fstream>
#include <utility>
#include <optional>
#include <vector>

namespace Velmora::Cli::test {
namespace {

struct StageCase {
    const char* id;
    const char* midPlay;               // what a frame mid-play shows
    std::vector<const char*> contents; // what must lie inside the stage then
    bool onTheRunner = true;           // the toolkit's runner plays it
    std::vector<const char*> pictures = {}; // things that are no squares: the stage shows at their corners
    std::vector<const char*> onOpenScenery = {}; // things that stand clear of what the stage paints
};

// The shooters' bar runs along the top between the keys: the stall's awning hangs below it.
const std::vector<const char*> kShooterClear = {"ProgressBar"};


class GameStageTest : public SampleFixtureTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(GameStageTest, TheStageFillsTheViewAndHoldsWhatTheGameShows)
{
    const StageCase& c = GetParam();
    bool checked = false;
    // On the frame shot mid-play, as a child sees the game.
    auto check = [&] {
        checked = true;
        auto* background = engine::SceneObject::Find("Canvas/Background");
        ASSERT_TRUE(background);
        const auto stage = engine::testing::ScreenRectOf(background, false);
        ASSERT_TRUE(stage);
        const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        EXPECT_LE(std::abs(stage->x - view.x), 2);
        EXPECT_LE(std::abs(stage->y - view.y), 2);
        EXPECT_LE(std::abs(stage->width - view.width), 4);
        EXPECT_LE(std::abs(stage->height - view.height), 4);
        const engine::RectInt slack{stage->x - 2, stage->y - 2, stage->width + 4, stage->height + 4};
        for (const char* name : c.contents) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            const auto rect = engine::testing::ScreenRectOf(object);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Inside(*rect, slack, name));
        }
        for (const char* name : c.pictures) ExpectClearCorner(name);
        // Over the stage's open fill (its sky, its wall), not over a thing it paints.
        for (const char* name : c.onOpenScenery) {
            const auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
            ASSERT_TRUE(rect) << name;
            const int things = SceneryThingsIn(*rect);
            EXPECT_LT(50 * things, rect->width * rect->height) << name << " lies over " << things << " painted pixels of the stage";
        }
    };
    // The episode's stage is shot once its pictures have faded in.
    std::function<bool()> opaque;
    if (std::string(c.id) == "find_a_match_episode") opaque = [&] {
        auto* object = engine::SceneObject::Find(c.midPlay);
        auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return !image || image->Color().a > 0.99f;
    };
    const MidPlayShot shot{std::string(c.id) + "-stage.png", c.midPlay, check, opaque};
    PlayFixture(c.id, c.onTheRunner, &shot, 6000);
    EXPECT_TRUE(checked);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(
    Samples, GameStageTest,
    ::testing::Values(StageCase{"find_a_match_drag", "Cat", {"Cat", "Dog"}},
                      StageCase{"sort_by_color_shooter", "Gun", {"Gun", "Place0", "Place1", "Place2", "ProgressBar"}, true, {}, kShooterClear},
                      StageCase{"sort_by_color_shooter_hint", "Gun", {"Gun", "ProgressBar"}, true, {}, kShooterClear},
                      StageCase{"find_a_match_shooter", "Gun", {"Gun", "Place0", "Place1", "Place2"}, true, {}, kShooterClear},
                      StageCase{"find_a_match_carried_shooter", "Gun", {"Gun", "ProgressBar"}, true, {}, kShooterClear},
                      StageCase{"sort_by_color_maze", "Character", {"Walls", "Floors", "Goal", "Character", "FinishedPicture"}},
                      StageCase{"find_a_match_maze", "Character", {"Walls", "Floors", "Goal", "Character", "FinishedPicture"}},
                      StageCase{"find_a_match_fish_feed", "Fish00", {"Fish00", "Fish01", "Fish02"}},
                      StageCase{"sort_by_color_fish_feed", "Fish00", {"Fish00", "Fish01", "Fish02"}},
                      StageCase{"find_a_match_sort_by_colour", "RedPiece", {"RedHole", "BlueHole", "RedPiece", "BluePiece"}},
                      StageCase{"sort_by_color_pairs", "RedPiece", {"RedHole", "BlueHole", "RedPiece"}},
                      StageCase{"sort_by_color_armed", "RedPiece", {"RedHole", "BlueHole", "RedPiece"}},
                      StageCase{"washing_fruit", "Lemon", {"Apple", "Pear", "Lemon", "Sink", "Crane", "Plate"}, false},
                      StageCase{"washing_five_tools", "Shower", {"Washed", "Shower"}, false},
                      StageCase{"washing_animal", "Washed", {"Washed"}, false},
                      StageCase{"washing_car", "Washed", {"Washed"}, false},
                      StageCase{"phonics_hidden_letter", "CatLevel", {"CatLevel"}, false},
                      StageCase{"spelling_all_letters", "Choice_S(Clone)", {"Choice_S(Clone)", "Still_S(Clone)"}, false},
                      StageCase{"spelling_single_letter", "Choice_P(Clone)", {"Choice_P(Clone)", "Still_P(Clone)"}, false},
                      StageCase{"spelling_answers", "Choice_C(Clone)", {"Choice_C(Clone)", "Still_C(Clone)"}, false},
                      StageCase{"word_family_puzzle", "Ending", {"Ending", "CatBeginning", "HatBeginning"}, false},
                      StageCase{"introduction_professions", "Postman", {"Postman", "Presenter"}, false},
                      StageCase{"introduction_letter", "Apple(Clone)", {"Apple(Clone)", "Presenter"}, false},
                      StageCase{"introduction_tap_count", "Small2(Clone)", {"Small2(Clone)", "Presenter"}, false},
                      StageCase{"introduction_tap_objects", "EggItem", {"EggItem", "Presenter"}, false},
                      StageCase{"connect_the_dots_stars", "HeartDot0", {"HeartDot0"}, false},
                      StageCase{"find_a_match_episode", "Answer0", {"Character0", "Podium", "Bubble", "Answer0"}, true, {"Answer0"}},
                      StageCase{"find_a_match_second", "BubblePicture", {"BubbleFrame", "BubblePicture"}, true, {"BubbleFrame"}},
                      StageCase{"find_a_match_tap", "Apple", {"CloudFrame", "Apple"}},
                      StageCase{"toolkit_centred_tap", "Item0", {"Item0"}},
                      StageCase{"toolkit_steps", "Star", {"Star", "Moon"}, true, {"Star", "Moon"}}),
    [](const auto& info) { return std::string(info.param.id); });

using HoleShapeTest = SampleFixtureTest;

// Each hole of the drag game shows the dark shape of the piece it takes, below the character
// (a cat, a dog) that asks for it; the shape is the piece's own picture outline.
TEST_F(HoleShapeTest, EachHoleShowsItsOwnPiecesShapeBelowItsCharacter)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* character : {"Cat", "Dog"}) {
            auto* object = engine::SceneObject::Find(character);
            ASSERT_TRUE(object) << character;
            const auto own = engine::testing::ScreenRectOf(object, false);
            ASSERT_TRUE(own) << character;
            EXPECT_TRUE(engine::testing::Shows(frame, *own, character));
        }
        const std::pair<const char*, const char*> holes[] = {{"Apple", "CatHole"}, {"Pear", "DogHole"}};
        for (const auto& [pieceName, holeName] : holes) {
            const std::string shapeName = std::string(pieceName) + "Shape";
            auto* shape = engine::SceneObject::Find(shapeName);
            auto* hole = engine::SceneObject::Find(holeName);
            auto* piece = engine::SceneObject::Find(pieceName);
            ASSERT_TRUE(shape && hole && piece) << shapeName;
            EXPECT_TRUE(engine::testing::Shows(frame, shape)) << shapeName;
            const auto shapeRect = engine::testing::ScreenRectOf(shape, false);
            const auto holeRect = engine::testing::ScreenRectOf(hole, false);
            ASSERT_TRUE(shapeRect && holeRect) << shapeName;
            EXPECT_TRUE(engine::testing::Inside(*shapeRect, *holeRect, shapeName));
            // The same outline as the piece's picture, in one dark colour.
            auto* shown = shape->GetComponent<engine::Image>();
            auto* own = piece->GetComponent<engine::Image>();
            ASSERT_TRUE(shown && own && shown->GetSprite() && own->GetSprite());
            const auto& a = *shown->GetSprite()->GetTexture();
            const auto& b = *own->GetSprite()->GetTexture();
            ASSERT_EQ(a.Width(), b.Width());
            ASSERT_EQ(a.Height(), b.Height());
            int differ = 0, inside = 0;
            for (int y = 0; y < a.Height(); y += 2)
                for (int x = 0; x < a.Width(); x += 2) {
                    const auto ta = a.Texel(x, y), tb = b.Texel(x, y);
                    if ((ta.a > 32) != (tb.a > 32)) ++differ;
                    if (tb.a > 200) {
                        ++inside;
                        EXPECT_LT(ta.r + ta.g + ta.b, 3 * 64) << shapeName << " is dark at " << x << "," << y;
                    }
                }
            EXPECT_GT(inside, a.Width() * a.Height() / 32) << pieceName;
            EXPECT_LE(differ, inside / 20) << shapeName << " has the outline of " << pieceName;
        }
    };
    const MidPlayShot shot{"find_a_match_drag-holes.png", "AppleShape", check};
    PlayFixture("find_a_match_drag", true, &shot);
    EXPECT_TRUE(checked);
}

using PiecePictureTest = SampleFixtureTest;

// A find-a-match piece is a picture with a clear surround: its corner lets the stage show
// through, where a picture that lost its transparency draws a square.
TEST_F(PiecePictureTest, APieceCornerIsClearAndTheStageShowsThere)
{
    StartFixture("find_a_match_drag");
    if (HasFatalFailure()) return;
    const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    engine::SceneObject* piece = nullptr;
    std::optional<engine::RectInt> rect;
    int steady = 0;
    for (int i = 0; i < 1200 && steady < 30; ++i) {
        Step();
        piece = engine::SceneObject::Find("Apple");
        rect = piece && piece->ActiveInHierarchy() ? engine::testing::ScreenRectOf(piece, false) : std::nullopt;
        const bool shown = rect && rect->width >= 32 && rect->height >= 32 && engine::testing::Inside(*rect, view);
        steady = shown ? steady + 1 : 0;
    }
    ASSERT_EQ(steady, 30) << "the apple never stood on the screen";
    auto* image = piece->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->GetSprite() && image->GetSprite()->GetTexture());
    const auto& texture = *image->GetSprite()->GetTexture();
    const engine::Rect texels = image->GetSprite()->GetRect();
    EXPECT_EQ(texture.Texel(int(texels.x), int(texels.y)).a, 0) << "the packed picture's corner is clear";
    EXPECT_EQ(texture.Texel(int(texels.x + texels.width) - 1, int(texels.y + texels.height) - 1).a, 0);

    ExpectClearCorner("Apple");
}

using TapItemsTest = SampleFixtureTest;

// The tap games' items are pictures, not squares: each door of the door game is a door whose
// own picture shows the stage at its corners, and in the speaking game the cup and the hat are
// two pictures, each over a round spot (no plain square drawn over them).
TEST_F(TapItemsTest, TheDoorsAndTheAskedItemsAreTheirOwnPictures)
{
    bool doorsChecked = false, itemsChecked = false;
    auto settled = [](const char* name) {
        return [name] {
            auto* object = engine::SceneObject::Find(name);
            return object && object->GetTransform()->LossyScale().x > 0.99f;
        };
    };
    auto doors = [&] {
        doorsChecked = true;
        for (const char* name : {"DoorFrame0", "DoorFrame1"}) ExpectClearCorner(name);
        // Before the doors close, the picture each hides stands in front of its door.
        for (const char* name : {"Door0", "Door1"}) ExpectClearCorner(name);
    };
    auto items = [&] {
        itemsChecked = true;
        ExpectSpotsUnderOwnPictures({"Cup", "Hat"});
    };
    // The speaking game's items, shot once both stand at full size on the screen.
    auto eachFrame = [&] {
        if (itemsChecked || !settled("Cup")() || !settled("Hat")()) return;
        const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        for (const char* name : {"Cup", "Hat"}) {
            auto* object = engine::SceneObject::Find(name);
            if (!object || !object->ActiveInHierarchy()) return;
            const auto rect = engine::testing::ScreenRectOf(object);
            if (!rect || !engine::testing::Inside(*rect, view)) return;
        }
        Shoot("find_a_match_tap-items.png");
        items();
    };
    const MidPlayShot doorShot{"find_a_match_tap-doors.png", "DoorFrame1", doors, settled("DoorFrame1")};
    PlayFixture("find_a_match_tap", true, &doorShot, 6000, eachFrame);
    EXPECT_TRUE(doorsChecked);
    EXPECT_TRUE(itemsChecked);
}

class StandInTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

// The game-session stand-ins draw their picture over a lit background, not a black screen.
TEST_P(StandInTest, ItsSceneDrawsItsPicture)
{
    const std::string id = GetParam();
    const auto fixture = engine::test::MakeTempDir("velmora-" + id + "-look") / "play.input";
    std::ofstream(fixture) << "wait 90\n";
    StartFixture(id, fixture);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return engine::SceneObject::Find("FakeFinishGame") != nullptr; }, 600));
    Step(30);
    const auto& screen = Shoot(id + "-stand-in.png");
    EXPECT_TRUE(engine::testing::Shows(screen, "FakeFinishGame"));
    // Its game's own picture on a light disc in the middle, not a bare gradient: the disc shows
    // between the picture and the disc's rim.
    if (const auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find("FakeFinishGame"), false)) {
        const engine::Color32 disc = screen.Texel(rect->x + rect->width / 2, rect->y + rect->height * 83 / 100);
        EXPECT_TRUE(disc.r > 200 && disc.g > 200 && disc.b > 200) << "the light disc under " << id << "'s picture";
    } else {
        ADD_FAILURE() << "no screen rect for the stand-in's picture";
    }
    const engine::Color32 corner = screen.Texel(2, 2);
    EXPECT_GT(int(corner.r) + corner.g + corner.b, 3 * 128) << "a lit background around it";
}

INSTANTIATE_TEST_SUITE_P(StandIns, StandInTest, ::testing::Values("sort_by_size_1", "videos_1", "endless_drawing_page_1"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
