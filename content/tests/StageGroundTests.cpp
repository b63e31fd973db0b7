// The check every shot of a sample passes: its pieces stand on nothing the stage picture paints but
// the grounds it names, and the in-game keys on nothing but its fill. Played on small stages here.
#include "content/tests/SampleFixture.h"

#include "engine/testing/TreePaths.h"

#include <fstream>
#include <sstream>

namespace Velmora::Cli::test {
namespace {

using Json = nlohmann::json;
using velmora::tools::KeyPlacesIn;
using velmora::tools::LayStageClearOfKeys;
using velmora::tools::PiecesGround;
using velmora::tools::StageThingsOf;

// A 16:9 stage of 160 x 90 drawn over the whole 1920 x 1080 screen (12 screen pixels a picture
// pixel): a gradient, the ground band, a sun in the repeat key's corner, a table marked a ground,
// a plant beside it, two thin fence posts and a hill running on past the bottom edge.
Json SmallStage()
{
    return Json{{"width", 160},
                {"height", 90},
                {"gradient", {{"top", "#BBDEFB"}, {"bottom", "#E3F2FD"}}},
                {"ground", 70},
                {"shapes",
                 {{{"rect", {0, 70, 160, 20}}, {"color", "#9CCC65"}},
                  {{"emoji", "sun"}, {"at", {150, 8}}, {"size", 12}, {"on", "sky"}},
                  {{"rect", {40, 50, 50, 8}}, {"color", "#8D6E63"}, {"holdsPieces", true}, {"on", "wall"}},
                  {{"emoji", "potted_plant"}, {"at", {110, 52}}, {"size", 16}, {"on", "wall"}},
                  {{"rect", {14, 60, 2, 10}}, {"color", "#A1887F"}, {"on", "ground"}},
                  {{"rect", {30, 60, 2, 10}}, {"color", "#A1887F"}, {"on", "ground"}},
                  {{"circle", {80, 130, 60}}, {"color", "#AED581"}}}}};
}

// A screen rect (from the bottom left) of a box on the small stage (picture pixels from its top left).
engine::RectInt OnScreen(float left, float top, float right, float bottom)
{
    return {int(left * 12), int(1080 - bottom * 12), int((right - left) * 12), int((bottom - top) * 12)};
}

StageOnScreen Laid(const std::string& art)
{
    return {"Textures/background.art.json", nullptr, {0, 0, 1920, 1080}, 160, 90, StageThingsOf(art, "stage")};
}

std::vector<DrawnRect> Keys()
{
    // The repeat key's face as the canvas lays it on 1920 x 1080.
    return {{"the in-game canvas's RepetitionButton", {1735, 895, 150, 150}}};
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

TEST(StageGroundTest, APieceOnAPaintedThingIsToldByFramePieceAndThing)
{
    const std::string art = SmallStage().dump();
    struct Case {
        const char* what;
        engine::RectInt piece;
        const char* told; // "" when the piece stands on its ground
    };
    const Case cases[] = {
        {"on the open sky", OnScreen(10, 10, 30, 30), ""},
        {"on the table the stage names its ground", OnScreen(45, 40, 70, 54), ""},
        {"a few pixels over the plant's box, its shadow", OnScreen(90, 30, 102.3f, 50), ""},
        {"over the plant", OnScreen(100, 40, 120, 60), "covers the stage's emoji potted_plant (shape 3 of Textures/background.art.json"},
        {"over the sun", OnScreen(140, 0, 158, 20), "covers the stage's emoji sun (shape 1"},
        {"before the fence's thin posts", OnScreen(10, 56, 40, 76), ""},
        {"over the plant's lowest leaves only", OnScreen(96, 58, 124, 70), ""},
    };
    for (const auto& c : cases) {
        const auto faults = StageFaults("game-mid.png", {Laid(art)}, {{"Canvas/Card", c.piece}}, {});
        if (std::string(c.told).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ":\n" << Joined(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.what << ":\n" << Joined(faults);
        EXPECT_NE(faults[0].find("game-mid.png: Canvas/Card at "), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.told), std::string::npos) << faults[0];
    }
}

// A piece is told once it hides a quarter of a thing's painted pixels, not only once it hides half:
// a box of 40 x 20 on the stage with a piece over a slice of it, the whole height.
TEST(StageGroundTest, APieceHidingAQuarterOfAThingOrMoreIsTold)
{
    Json art = SmallStage();
    art["shapes"] = Json::array({Json{{"rect", {60, 30, 40, 20}}, {"color", "#8D6E63"}}});
    struct Case {
        float share; // of the box's width under the piece
        bool told;
    };
    for (const Case& c : {Case{0.15f, false}, Case{0.32f, true}, Case{0.45f, true}, Case{0.7f, true}}) {
        const engine::RectInt piece = OnScreen(56, 26, 60 + 40 * c.share, 54);
        const auto faults = StageFaults("shot.png", {Laid(art.dump())}, {{"Canvas/Card", piece}}, {});
        EXPECT_EQ(faults.size(), c.told ? 1u : 0u) << "a share of " << c.share << ":\n" << Joined(faults);
    }
}

TEST(StageGroundTest, AThingMovedBackUnderAPieceIsTold)
{
    // The packer moves the sun out of the keys' corner clear of where the pieces stand; laid again
    // without that record it lands under the card that stands just below the corner.
    const std::string art = SmallStage().dump();
    const auto keys = KeyPlacesIn(engine::testing::SourceDir() / "content");
    const engine::RectInt card = OnScreen(126, 12, 160, 40);
    PiecesGround pieces;
    pieces.Take(126.0f / 160, 12.0f / 90, 1, 40.0f / 90);
    const auto packed = LayStageClearOfKeys(art, keys, "stage", &pieces);
    ASSERT_EQ(packed.moved.size(), 1u);
    EXPECT_TRUE(StageFaults("shot.png", {Laid(packed.art)}, {{"Canvas/Card", card}}, Keys()).empty())
        << Joined(StageFaults("shot.png", {Laid(packed.art)}, {{"Canvas/Card", card}}, Keys()));

    const auto blind = LayStageClearOfKeys(art, keys, "stage");
    const auto faults = StageFaults("shot.png", {Laid(blind.art)}, {{"Canvas/Card", card}}, Keys());
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].find("Canvas/Card at (1512,600 408x336) covers the stage's emoji sun (shape 1"), std::string::npos)
        << faults[0];

    // Not moved at all, it lies under the key.
    const auto unmoved = StageFaults("shot.png", {Laid(art)}, {}, Keys());
    ASSERT_EQ(unmoved.size(), 1u) << Joined(unmoved);
    EXPECT_NE(unmoved[0].find("RepetitionButton at (1735,895 150x150) stands on the stage's emoji sun"), std::string::npos)
        << unmoved[0];
}

TEST(StageGroundTest, AKeyStandsOnTheFillOnly)
{
    struct Case {
        const char* what;
        Json shape;
        bool told;
    };
    const Case cases[] = {
        {"a sky band from edge to edge", {{"rect", {0, 0, 160, 30}}, {"color", "#90CAF9"}}, false},
        {"a card column from the top to the bottom", {{"rect", {100, 0, 60, 90}}, {"color", "#B2EBF2"}}, true},
        {"a shelf band the stage names a ground", {{"rect", {0, 0, 160, 30}}, {"color", "#8D6E63"}, {"holdsPieces", true}}, true},
        {"a round table past the key's corner", {{"circle", {130, 48, 20}}, {"color", "#8D6E63"}}, false},
    };
    for (const auto& c : cases) {
        Json art = SmallStage();
        art["shapes"] = Json::array({c.shape});
        const auto faults = StageFaults("shot.png", {Laid(art.dump())}, {}, Keys());
        EXPECT_EQ(faults.size(), c.told ? 1u : 0u) << c.what << ":\n" << Joined(faults);
    }
}

TEST(StageGroundTest, TheLetterCardsColumnLeavesTheKeysOnOpenGround)
{
    const auto path = engine::testing::SourceDir() / "content/games/flash_cards_7a903468/Textures/background.art.json";
    std::ifstream in(path);
    std::stringstream art;
    art << in.rdbuf();
    const auto keys = KeyPlacesIn(engine::testing::SourceDir() / "content");
    // Laid as the packer lays it: nothing of it moves, and no key of any screen stands on it.
    const auto laid = LayStageClearOfKeys(art.str(), keys, path.string());
    EXPECT_TRUE(laid.moved.empty());
    const auto things = StageThingsOf(laid.art, path.string());
    ASSERT_FALSE(things.empty()) << "the card column is a thing";
    for (const auto& place : velmora::tools::PlacesOnPicture(keys, 480, 270))
        for (const auto& thing : things)
            EXPECT_FALSE(thing.Meets(place.left, place.top, place.right, place.bottom))
                << place.key << " stands on shape " << thing.shape;
}

} // namespace
} // namespace Velmora::Cli::test
