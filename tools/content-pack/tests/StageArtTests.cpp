// A game's stage picture keeps the in-game keys' corners clear: the packer lays its things
// outside the keys' places, and what every packed stage shows there is its fill.
#include "tools/content-pack/ArtPainter.h"
#include "tools/content-pack/PictureFoot.h"
#include "tools/content-pack/StageArt.h"

#include "engine/net/AssetBundle.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<KeyPlace> TheAppsKeyPlaces() { return KeyPlacesIn(engine::testing::SourceDir() / "content"); }

// The "at" height that stands an emoji of that size with its pixels' foot on the line: its
// picture's see-through margin under its foot below the line.
float FootOn(const char* emoji, float size, float line) { return line - (EmojiPaintedShare(emoji).bottom - 0.5f) * size; }

// The rows of a key's place on a painted picture that are not one colour across it.
int RowsWithAThing(const engine::Texture2D& picture, const PlaceOnPicture& place)
{
    const int w = picture.Width(), h = picture.Height();
    const int left = std::max(0, int(std::floor(place.left))), right = std::min(w, int(std::ceil(place.right)));
    const int top = std::max(0, int(std::floor(place.top))), bottom = std::min(h, int(std::ceil(place.bottom)));
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
        const engine::Color32 first = picture.Texel(left, h - 1 - y);
        for (int x = left; x < right; ++x) {
            const engine::Color32 p = picture.Texel(x, h - 1 - y);
            if (std::abs(p.r - first.r) > 12 || std::abs(p.g - first.g) > 12 || std::abs(p.b - first.b) > 12 ||
                std::abs(p.a - first.a) > 12) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

int RowsWithAThing(const std::string& png, const std::vector<KeyPlace>& places)
{
    engine::Texture2D picture(1, 1);
    EXPECT_TRUE(picture.LoadImage(png.data(), png.size()));
    int rows = 0;
    for (const auto& place : PlacesOnPicture(places, float(picture.Width()), float(picture.Height())))
        rows += RowsWithAThing(picture, place);
    return rows;
}

// The keys' faces on a phone's 16:9 and 20:9 and a tablet's 4:3, as the template lays them
// (its units scaled by the screen's width and height, half each), with a finger's room.
TEST(StageArt, TheKeysPlacesAreTheTemplatesKeysOnEveryLandscapeScreen)
{
    const auto places = TheAppsKeyPlaces();
    ASSERT_EQ(places.size(), 9u);
    struct Case {
        const char* key;
        int w, h;
        float left, top, right, bottom; // the key's face from the screen's top left
    };
    const float phone = std::sqrt(2400.0f / 1920), tablet = std::sqrt(2048.0f / 1920 * 1536.0f / 1080);
    for (const Case& c : {Case{"BackButton", 1920, 1080, 35, 35, 185, 185}, Case{"RepetitionButton", 1920, 1080, 1735, 35, 1885, 185},
                          Case{"IconMegafon", 1920, 1080, 1580, 50, 1700, 170},
                          Case{"BackButton", 2400, 1080, 35 * phone, 35 * phone, 185 * phone, 185 * phone},
                          Case{"IconMegafon", 2048, 1536, 2048 - 340 * tablet, 50 * tablet, 2048 - 220 * tablet, 170 * tablet}}) {
        SCOPED_TRACE(std::string(c.key) + " on " + std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto place = std::find_if(places.begin(), places.end(), [&](const KeyPlace& p) {
            return p.key == c.key && p.screenWidth == c.w && p.screenHeight == c.h;
        });
        ASSERT_NE(place, places.end());
        const float room = 0.01f * float(c.w) + 1;
        for (const auto& [got, face, outward] : {std::tuple{place->left, c.left, -1.0f}, std::tuple{place->top, c.top, -1.0f},
                                                 std::tuple{place->right, c.right, 1.0f}, std::tuple{place->bottom, c.bottom, 1.0f}}) {
            EXPECT_GE((got - face) * outward, -0.5f) << "the place holds the key's face";
            EXPECT_LE((got - face) * outward, room) << "and little more";
        }
    }
}

TEST(StageArt, AThingUnderAKeyMovesTheShortestWayOutAndTheFillStays)
{
    const auto places = TheAppsKeyPlaces();
    const Json art = {
        {"width", 480},
        {"height", 270},
        {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
        {"ground", "none"},
        {"shapes",
         {{{"rect", {0, 0, 480, 30}}, {"color", "#FFFFFF"}},                          // a band across the top: fill
          {{"emoji", "sun"}, {"at", {440, 40}}, {"size", 50}, {"on", "sky"}},         // under the repeat key
          {{"rect", {34, 60, 12, 40}}, {"color", "#795548"}, {"on", "wall"}},         // a tree's trunk under the back key,
          {{"circle", {40, 50, 20}}, {"color", "#43A047"}},                           // and its crown, touching it
          {{"emoji", "flower"}, {"at", {250, 250}}, {"size", 24}, {"on", "wall"}}}}}; // clear of them
    const Json laid = Json::parse(StageClearOfKeys(art.dump(), places, "test"));
    const auto& shapes = laid["shapes"];
    EXPECT_EQ(shapes[0], art["shapes"][0]) << "the band stays";
    EXPECT_EQ(shapes[4], art["shapes"][4]) << "the flower stays";
    // The sun goes straight down, just below the keys' places, rather than past the megaphone.
    float keysBottom = 0;
    for (const auto& place : PlacesOnPicture(places, 480, 270)) keysBottom = std::max(keysBottom, place.bottom);
    EXPECT_EQ(shapes[1]["at"][0].get<float>(), 440);
    const float sunTop = StageOf(laid.dump(), "test").parts[1].top; // where its pixels begin
    EXPECT_GE(sunTop, keysBottom + 1);
    EXPECT_LE(sunTop, keysBottom + 2);
    // The tree moves whole: trunk and crown by the same way.
    const float dx = shapes[2]["rect"][0].get<float>() - 34, dy = shapes[2]["rect"][1].get<float>() - 60;
    EXPECT_TRUE(dx != 0 || dy != 0);
    EXPECT_EQ(shapes[3]["circle"][0].get<float>() - 40, dx);
    EXPECT_EQ(shapes[3]["circle"][1].get<float>() - 50, dy);

    // Painted, the keys' places show the sky and the band alone; as written, things lay there.
    EXPECT_EQ(RowsWithAThing(PaintArt(laid.dump(), "test"), places), 0);
    EXPECT_GT(RowsWithAThing(PaintArt(art.dump(), "test"), places), 0);

    // A picture that is no stage (a card, a sprite with no sky) is packed as written.
    Json card = art;
    card["width"] = 270;
    EXPECT_EQ(Json::parse(StageClearOfKeys(card.dump(), places, "card")), card);
    Json sprite = art;
    sprite.erase("gradient");
    EXPECT_EQ(Json::parse(StageClearOfKeys(sprite.dump(), places, "sprite")), sprite);
    // A 16:9 picture painted over whole by its first shape is a stage.
    Json painted = sprite;
    painted["shapes"].insert(painted["shapes"].begin(), Json{{"rect", {0, 0, 480, 270}}, {"color", "#FFF3E0"}});
    EXPECT_EQ(Json::parse(StageClearOfKeys(painted.dump(), places, "painted"))["shapes"][2], shapes[1]);
}

// A board from the top to the bottom (a card column) is a thing, not the fill: under a key it is
// moved out whole, as a band across the picture is not.
TEST(StageArt, ABoardFromTheTopToTheBottomUnderAKeyIsMovedOut)
{
    const auto places = TheAppsKeyPlaces();
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"gradient", {{"top", "#E0F7FA"}, {"bottom", "#F1F8E9"}}},
                      {"ground", 240},
                      {"shapes",
                       {{{"rect", {0, 240, 480, 30}}, {"color", "#9CCC65"}},                      // the ground: fill
                        {{"rect", {420, 0, 60, 270}}, {"color", "#B2EBF2"}, {"on", "ground"}}}}}; // under the repeat key
    const LaidStage laid = LayStageClearOfKeys(art.dump(), places, "column");
    ASSERT_EQ(laid.moved.size(), 1u);
    const Json packed = Json::parse(laid.art);
    const auto& shapes = packed["shapes"];
    EXPECT_EQ(shapes[0], art["shapes"][0]);
    const float left = shapes[1]["rect"][0].get<float>();
    for (const auto& place : PlacesOnPicture(places, 480, 270))
        EXPECT_FALSE(left < place.right && place.left < left + 60) << place.key << " on the column from " << left;
}

// A picture of another shape than the screen's is laid over it either stretched or covering it
// (scaled to its larger share, cut evenly at two edges): a key's place on it spans both lays.
TEST(StageArt, AKeysPlaceOnAPictureOfAnotherShapeSpansTheStretchedAndTheCoveringLay)
{
    // The back key's place on a phone's 16:9, in its pixels.
    const std::vector<KeyPlace> back{{"BackButton", 1920, 1080, 16, 16, 204, 204}};
    struct Case {
        const char* shape;
        float width, height;
        float left, top, right, bottom; // worked out by hand
    };
    for (const Case& c : {Case{"4:3, cut at the top and bottom", 400, 300, 16 * 400 / 1920.0f, 16 * 300 / 1080.0f,
                               204 * 400 / 1920.0f, (204 + 180) / 4.8f},
                          Case{"20:9, cut at the sides", 600, 270, 16 * 600 / 1920.0f, 4, (204 + 240) / 4.0f, 51},
                          Case{"16:9, both lays alike", 480, 270, 4, 4, 51, 51}}) {
        SCOPED_TRACE(c.shape);
        const auto places = PlacesOnPicture(back, c.width, c.height);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_NEAR(places[0].left, c.left, 0.01f);
        EXPECT_NEAR(places[0].top, c.top, 0.01f);
        EXPECT_NEAR(places[0].right, c.right, 0.01f);
        EXPECT_NEAR(places[0].bottom, c.bottom, 0.01f);
    }
}

// Shapes that only touch are one thing: a trunk standing on its crown's lowest edge moves with it.
TEST(StageArt, ShapesThatTouchAtAnEdgeMoveTogether)
{
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"ground", "none"},
                      {"shapes",
                       {{{"circle", {40, 40, 20}}, {"color", "#43A047"}, {"on", "wall"}}, // a crown under the back key,
                        {{"rect", {34, 60, 12, 40}}, {"color", "#795548"}}}}};            // its trunk from its bottom edge
    const Json laid = Json::parse(StageClearOfKeys(art.dump(), TheAppsKeyPlaces(), "test"));
    const float dx = laid["shapes"][0]["circle"][0].get<float>() - 40, dy = laid["shapes"][0]["circle"][1].get<float>() - 40;
    EXPECT_TRUE(dx != 0 || dy != 0) << "the crown moves out";
    EXPECT_EQ(laid["shapes"][1]["rect"][0].get<float>() - 34, dx) << "and its trunk with it";
    EXPECT_EQ(laid["shapes"][1]["rect"][1].get<float>() - 60, dy);
}

// The things a stage's shapes make, as the packer tells them apart and the frame check reads
// them: a book on its bookcase is a part of the bookcase (they touch and both stand on the
// ground), a group is one thing wherever its parts lie, a sun before a tree's crown stays a
// thing of the sky, and shapes are parts of one thing where they touch as painted, not by their
// boxes.
TEST(StageArt, EachShapeNamesTheThingItIsAPartOf)
{
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"ground", 200},
                      {"shapes",
                       {{{"rect", {0, 200, 480, 70}}, {"color", "#8BD46E"}},                                  // 0 the ground band
                        {{"rect", {20, 80, 80, 120}}, {"color", "#8D6E63"}, {"on", "ground"}},               // 1 a bookcase
                        {{"emoji", "books"}, {"at", {60, 110}}, {"size", 30}, {"on", "ground"}},             // 2 on its shelf
                        {{"emoji", "deciduous_tree"}, {"at", {300, 150}}, {"size", 100}, {"on", "ground"}}, // 3 a tree
                        {{"emoji", "sun"}, {"at", {330, 100}}, {"size", 40}, {"on", "sky"}},                 // 4 before its crown
                        {{"rect", {400, 150, 10, 50}}, {"color", "#795548"}, {"group", "sign"}, {"on", "ground"}}, // 5 a post
                        {{"rect", {440, 120, 30, 20}}, {"color", "#FFFFFF"}, {"group", "sign"}},             // 6 its board, apart
                        {{"circle", {150, 40, 20}}, {"color", "#E53935"}},                                   // 7 a ball
                        {{"rect", {170, 60, 20, 20}}, {"color", "#1E88E5"}},                                 // 8 a block at its box's corner
                        {{"circle", {150, 90, 20}}, {"color", "#E53935"}},                                   // 9 a ball
                        {{"rect", {168, 90, 20, 20}}, {"color", "#1E88E5"}}}}};                              // 10 a block it touches
    std::map<size_t, size_t> partOf;
    for (const auto& thing : StageThingsOf(art.dump(), "stage.art.json")) partOf[thing.shape] = thing.partOf;
    ASSERT_EQ(partOf.count(0), 0u) << "the band is the fill";
    EXPECT_EQ(partOf[2], partOf[1]) << "the books stand with their bookcase";
    EXPECT_NE(partOf[3], partOf[1]);
    EXPECT_NE(partOf[4], partOf[3]) << "the sun is no part of the tree";
    EXPECT_EQ(partOf[6], partOf[5]) << "a group is one thing";
    EXPECT_NE(partOf[8], partOf[7]) << "boxes that meet where the ball's round does not reach join nothing";
    EXPECT_EQ(partOf[10], partOf[9]) << "a ball and the block its round touches are one thing";
}

// With the record of where the game's pieces stand, a moved thing lands on open ground: clear of
// the keys and of every cell a piece took, as near as that is.
TEST(StageArt, AMovedThingLandsClearOfWhereTheGamesPiecesStand)
{
    const auto places = TheAppsKeyPlaces();
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"ground", "none"},
                      {"shapes", {{{"emoji", "sun"}, {"at", {440, 40}}, {"size", 50}, {"on", "sky"}}}}}; // under the repeat key
    // A card stands right below the repeat key, where the sun would go down to, and a row of
    // them runs across the middle.
    PiecesGround pieces;
    pieces.Take(0.8f, 0.18f, 1.0f, 0.45f);
    pieces.Take(0.0f, 0.45f, 1.0f, 0.7f);
    const LaidStage laid = LayStageClearOfKeys(art.dump(), places, "test", &pieces);
    ASSERT_EQ(laid.moved.size(), 1u);
    const auto& sun = laid.moved[0];
    const StageThing painted = StageOf(laid.art, "test").parts[0];
    EXPECT_FLOAT_EQ(sun.left, painted.left);
    EXPECT_FLOAT_EQ(sun.top, painted.top);
    const auto meets = [&](const PlaceOnPicture& p) {
        return p.left < sun.right && sun.left < p.right && p.top < sun.bottom && sun.top < p.bottom;
    };
    for (const auto& key : PlacesOnPicture(places, 480, 270)) EXPECT_FALSE(meets(key)) << key.key;
    for (const auto& piece : pieces.OnPicture(480, 270)) EXPECT_FALSE(meets(piece)) << "a piece at " << piece.left << "," << piece.top;
    EXPECT_GE(sun.left, 0);
    EXPECT_LE(sun.right, 480);
    EXPECT_LE(sun.bottom, 270);
    // Without the record it goes straight down, onto the card's place.
    const auto unknown = LayStageClearOfKeys(art.dump(), places, "test");
    ASSERT_EQ(unknown.moved.size(), 1u);
    EXPECT_EQ(unknown.moved[0].left, StageOf(art.dump(), "test").parts[0].left);

    // With no open ground left, the picture is refused.
    PiecesGround everywhere;
    everywhere.Take(0, 0.1f, 1, 1);
    EXPECT_THROW(LayStageClearOfKeys(art.dump(), places, "test", &everywhere), std::runtime_error);
}

TEST(StageArt, TheRecordOfWherePiecesStandReadsBackAndAMalformedOneIsRefused)
{
    PiecesGround ground;
    ground.Take(0.5f, 0.5f, 0.52f, 0.53f);
    const PiecesGround back = PiecesGroundOf(ground.ToText(), "pieces.json");
    EXPECT_EQ(back.rows, ground.rows);
    EXPECT_TRUE(back.Taken(48, 27));
    EXPECT_FALSE(back.Taken(47, 27));
    for (const char* text : {"", "{}", R"({"columns": 96, "rows": ["..."]})", "[1, 2]"})
        EXPECT_THROW(PiecesGroundOf(text, "pieces.json"), std::runtime_error) << text;
}

// A piece narrower than a cell takes every cell it covers a part of, up to the last one, and its
// run of cells is one box as wide as those cells, on a picture of the screen's size (20 pixels a
// cell).
TEST(StageArt, ANarrowPieceTakesTheCellsItPartCoversAsOneBox)
{
    struct Case {
        const char* what;
        float left, right; // of the screen's width; every piece stands in row 27
        int first, last;   // the columns taken
    };
    const Case cases[] = {
        {"inside one cell", 0.501f, 0.505f, 48, 48},
        {"a little into the next cell", 0.5f, 0.515f, 48, 49},
        {"inside the last cell of the row", 0.995f, 0.999f, 95, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PiecesGround ground;
        ground.Take(c.left, 0.501f, c.right, 0.505f);
        for (int column = 0; column < PiecesGround::kColumns; ++column)
            for (int row = 0; row < PiecesGround::kRows; ++row)
                EXPECT_EQ(ground.Taken(column, row), row == 27 && column >= c.first && column <= c.last)
                    << "column " << column << ", row " << row;
        const auto boxes = ground.OnPicture(1920, 1080);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FLOAT_EQ(boxes[0].left, float(c.first * 20));
        EXPECT_FLOAT_EQ(boxes[0].right, float((c.last + 1) * 20));
        EXPECT_FLOAT_EQ(boxes[0].top, 27 * 20);
        EXPECT_FLOAT_EQ(boxes[0].bottom, 28 * 20);
    }
}

TEST(StageArt, AThingWithNoRoomOutsideTheKeysIsRefusedWithWhereItLies)
{
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"gradient", {{"top", "#FFFFFF"}, {"bottom", "#000000"}}},
                      {"ground", "none"},
                      {"shapes", {{{"rect", {20, 10, 440, 250}}, {"color", "#5D4037"}, {"on", "wall"}}}}};
    try {
        StageClearOfKeys(art.dump(), TheAppsKeyPlaces(), "board.art.json");
        ADD_FAILURE() << "a board over the whole stage was packed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("board.art.json: shape 0 (rect) at (20,10) lies under the in-game keys"), std::string::npos) << e.what();
    }
}

// A thing is moved only within where it belongs: a cloud under the back key, with the straight
// way down below the ground line, goes along the sky; a fir under the repeat key keeps its foot
// on the ground line; a vase on a shelf under the back key stays on the shelf; however the
// game's pieces take the picture, as long as its place has room.
TEST(StageArt, AThingIsMovedOnlyWithinItsPlace)
{
    const auto places = TheAppsKeyPlaces();
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"ground", 70},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"shapes",
                       {{{"rect", {0, 70, 480, 200}}, {"color", "#8BD46E"}},
                        {{"emoji", "cloud"}, {"at", {40, 30}}, {"size", 40}, {"on", "sky"}},
                        {{"emoji", "fir_tree"}, {"at", {450, FootOn("fir_tree", 40, 70)}}, {"size", 40}, {"on", "ground"}}}}};
    PiecesGround none, middle, low;
    middle.Take(0.4f, 0.0f, 0.6f, 1.0f); // a column of cards down the middle
    low.Take(0.0f, 0.3f, 1.0f, 1.0f);    // pieces all over the land
    for (const PiecesGround* record : std::vector<const PiecesGround*>{nullptr, &none, &middle, &low}) {
        SCOPED_TRACE(record == nullptr ? "no record" : record == &none ? "no pieces" : record == &middle ? "a column" : "the land");
        const LaidStage laid = LayStageClearOfKeys(art.dump(), places, "stage.art.json", record);
        const Json shapes = Json::parse(laid.art)["shapes"];
        ASSERT_EQ(laid.moved.size(), 2u);
        EXPECT_LE(shapes[1]["at"][1].get<float>() + 20, 70) << "the cloud never lands below the ground";
        EXPECT_EQ(shapes[2]["at"][1], art["shapes"][2]["at"][1]) << "the fir never floats nor sinks";
        EXPECT_NE(shapes[2]["at"][0].get<float>(), 450);
        EXPECT_EQ(StandingFaults(art.dump(), laid.art), std::vector<std::string>{});
    }
    // On a shelf, along the shelf.
    const Json room = {{"width", 480},
                       {"height", 270},
                       {"ground", 200},
                       {"shapes",
                        {{{"rect", {0, 0, 480, 270}}, {"color", "#FFF3E0"}},
                         {{"rect", {0, 120, 300, 8}}, {"color", "#8D6E63"}, {"group", "shelf"}, {"on", "wall"}},
                         {{"emoji", "potted_plant"}, {"at", {50, FootOn("potted_plant", 80, 120)}}, {"size", 80}, {"on", "surface"}, {"standsOn", "shelf"}},
                         {{"rect", {0, 200, 480, 70}}, {"color", "#A1887F"}}}}};
    const LaidStage onShelf = LayStageClearOfKeys(room.dump(), places, "room.art.json", &none);
    const Json plant = Json::parse(onShelf.art)["shapes"][2];
    EXPECT_EQ(plant["at"][1], room["shapes"][2]["at"][1]);
    EXPECT_GT(plant["at"][0].get<float>(), 50);
    EXPECT_LE(plant["at"][0].get<float>(), 300) << "still on the shelf";
    EXPECT_EQ(StandingFaults(room.dump(), onShelf.art), std::vector<std::string>{});
}

// Where a thing has no room in its place clear of the keys and the pieces, the stage is refused,
// naming it and the thing, rather than the thing put where it makes no sense.
TEST(StageArt, AThingWithNoRoomInItsPlaceIsRefusedNamingTheStageAndTheThing)
{
    const auto places = TheAppsKeyPlaces();
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"ground", 70},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"shapes",
                       {{{"rect", {0, 70, 480, 200}}, {"color", "#8BD46E"}},
                        {{"emoji", "cloud"}, {"at", {40, 30}}, {"size", 40}, {"on", "sky"}},
                        {{"emoji", "fir_tree"}, {"at", {440, FootOn("fir_tree", 60, 70)}}, {"size", 60}, {"on", "ground"}}}}};
    struct Case {
        const char* what;
        float left, top, right, bottom; // the pieces' part of the screen
        const char* thing;
        const char* told;
    };
    const Case cases[] = {
        {"the sky taken, the land open", 0.0f, 0.0f, 1.0f, 0.26f, "stage.art.json: shape 1 (emoji cloud) at (", "lies under the in-game keys and has no room in the sky"},
        {"the ground line taken", 0.0f, 0.2f, 1.0f, 0.3f, "stage.art.json: shape 2 (emoji fir_tree) at (", "lies under the in-game keys and has no room along the ground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PiecesGround pieces;
        pieces.Take(c.left, c.top, c.right, c.bottom);
        try {
            LayStageClearOfKeys(art.dump(), places, "stage.art.json", &pieces);
            ADD_FAILURE() << "laid";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_TRUE(what.starts_with(c.thing) && what.find(c.told) != std::string::npos) << what;
        }
    }
}

// A stage that does not say where its ground begins or where a thing belongs is refused with a
// line naming it (and the thing); the fill and the land past the bottom edge need not say.
TEST(StageArt, AStageThatSaysNotWhereItsThingsBelongIsRefusedNamingIt)
{
    const Json said = {{"width", 480},
                       {"height", 270},
                       {"ground", 200},
                       {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                       {"shapes",
                        {{{"rect", {0, 200, 480, 70}}, {"color", "#8BD46E"}},
                         {{"circle", {240, 420, 200}}, {"color", "#7CB342"}},
                         {{"emoji", "sun"}, {"at", {240, 60}}, {"size", 50}, {"on", "sky"}},
                         {{"rect", {100, 150, 60, 8}}, {"color", "#8D6E63"}, {"group", "bench"}, {"on", "ground"}},
                         {{"rect", {100, 158, 6, 42}}, {"color", "#8D6E63"}, {"group", "bench"}},
                         {{"emoji", "cat"}, {"at", {130, 130}}, {"size", 40}, {"on", "surface"}, {"standsOn", "bench"}}}}};
    EXPECT_EQ(PlaceFaults(said.dump(), "stage.art.json"), std::vector<std::string>{});
    EXPECT_EQ(StageGroundLine(said.dump()), 200.0f);
    struct Case {
        const char* what;
        // A top-level key; "shape N"'s "on", or the shape whole; "cat"'s "standsOn".
        std::vector<std::pair<std::string, Json>> change;
        const char* told;
    };
    const std::vector<Case> cases{
        {"no ground line", {{"ground", Json()}}, "stage.art.json says not where its ground begins"},
        {"a ground line below the picture", {{"ground", 300}}, "stage.art.json says not where its ground begins"},
        {"a sun that says nothing", {{"shape 2", Json()}}, "stage.art.json: shape 2 (emoji sun) says not where it belongs"},
        {"a place no stage has", {{"shape 2", "moon"}}, "stage.art.json: shape 2 (emoji sun) is \"on\": \"moon\""},
        {"the bench on a stage with no ground", {{"ground", "none"}}, "stage.art.json: shape 3 (bench) stands on the ground of a stage that has none"},
        {"a cat on a surface it does not name", {{"cat", Json()}}, "stage.art.json: shape 5 (emoji cat) is on a surface and names no group"},
        {"a cat on a group the stage does not have", {{"cat", "shelf"}},
         "stage.art.json: shape 5 (emoji cat) stands on \"shelf\", a group the stage does not have"},
        // The painter's reading of a shape is the stage's: one it would not paint is refused, named.
        {"a shape of two kinds", {{"shape 2", {{"circle", {1, 2}}, {"rect", {10, 10, 20, 20}}, {"color", "#FFD54F"}, {"on", "sky"}}}},
         "stage.art.json: shape 2 says it is a circle and a rect: a shape is one of them"},
        {"a circle of two numbers", {{"shape 2", {{"circle", {240, 60}}, {"color", "#FFD54F"}, {"on", "sky"}}}},
         "stage.art.json: shape 2: \"circle\" needs 3 numbers, not [240,60]"},
        {"a polygon of a point that is no point", {{"shape 2", {{"polygon", {Json::array({1, 2}), Json::array({3, 4}), Json::array({5})}}, {"color", "#FFD54F"}, {"on", "sky"}}}},
         "stage.art.json: shape 2: each point of a \"polygon\" is two numbers, not [5]"},
        {"a text placed both ways", {{"shape 2", {{"text", "7"}, {"at", {240, 60}}, {"centre", {240, 60}}, {"on", "sky"}}}},
         "stage.art.json: shape 2: a text is placed \"at\" a baseline or about a \"centre\", not both"},
        {"a shape of no kind", {{"shape 2", {{"star", {240, 60, 20}}, {"on", "sky"}}}}, "stage.art.json: shape 2 is no circle, rect, polygon, text or emoji"},
        {"a sun marked as standing on the ground", {{"shape 2", "ground"}},
         "stage.art.json: shape 2 (emoji sun) says it stands on the ground, but it is a thing of the sky"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json art = said;
        for (const auto& [key, value] : c.change) {
            if (key == "cat" && value.is_null()) art["shapes"][5].erase("standsOn");
            else if (key == "cat") art["shapes"][5]["standsOn"] = value;
            else if (key.starts_with("shape ")) {
                Json& shape = art["shapes"][std::stoul(key.substr(6))];
                if (value.is_object()) shape = value;
                else if (value.is_null()) shape.erase("on");
                else shape["on"] = value;
            } else if (value.is_null()) art.erase(key);
            else art[key] = value;
        }
        const auto faults = PlaceFaults(art.dump(), "stage.art.json");
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.told) != std::string::npos; }))
            << ::testing::PrintToString(faults);
        try {
            LayStageClearOfKeys(art.dump(), TheAppsKeyPlaces(), "stage.art.json");
            ADD_FAILURE() << "laid";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
        }
        // A shape refused is refused by the painter in the same words.
        const auto& [key, value] = c.change.front();
        if (!key.starts_with("shape ") || !value.is_object()) continue;
        try {
            PaintArt(art.dump(), "stage.art.json");
            ADD_FAILURE() << "painted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
        }
    }
}

// The packer knows its pictures by name: a thing of the sky (a sun, a cloud, a balloon, ...) never
// stands on the ground, one of the ground (a tree, a house, a flower, ...) is never in the sky,
// word by word of an emoji's, a group's or a picture's name; a name it does not know says its
// place itself.
TEST(StageArt, AThingsNameSaysWhereItMayBe)
{
    struct Case {
        const char* name;
        const char* nature;
    };
    for (const Case& c : {Case{"sun", "sky"}, Case{"moon", "sky"}, Case{"cloud_small", "sky"}, Case{"Clouds", "sky"}, Case{"rainbow", "sky"},
                          Case{"balloon", "sky"}, Case{"star", "sky"}, Case{"bird", "sky"}, Case{"airplane", "sky"}, Case{"tree", "ground"},
                          Case{"fir", "ground"}, Case{"big-house", "ground"}, Case{"fence", "ground"}, Case{"flower", "ground"},
                          Case{"cows", "ground"}, Case{"sheep", "ground"}, Case{"sunflower", ""}, Case{"starfish", ""}, Case{"owl", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceByName(c.name), c.nature);
    }
    EXPECT_EQ(NameFault("sun", "ground", "sun.art.json"),
              "sun.art.json: sun says it stands on the ground, but a sun belongs in the sky: lay it there and say \"on\": \"sky\"");
    EXPECT_EQ(NameFault("tree", "sky", "tree.art.json"),
              "tree.art.json: tree says it is in the sky, but a tree stands on the ground: lay it there and say \"on\": \"ground\"");
    EXPECT_EQ(NameFault("cloud", "surface", "cloud.art.json"),
              "cloud.art.json: cloud says it stands on the surface, but a cloud belongs in the sky: lay it there and say \"on\": \"sky\"")
        << "a thing of the sky stands on no shelf either";
    EXPECT_EQ(NameFault("sun", "sky", "sun.art.json"), std::nullopt);
    EXPECT_EQ(NameFault("owl", "sky", "owl.art.json"), std::nullopt) << "a name the table does not know says its place";
    // A group's name speaks for its parts: a tree drawn of a trunk and a crown.
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"ground", 200},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"shapes",
                       {{{"rect", {300, 60, 12, 40}}, {"color", "#795548"}, {"group", "tree"}, {"on", "sky"}},
                        {{"circle", {306, 50, 30}}, {"color", "#43A047"}, {"group", "tree"}},
                        {{"rect", {0, 200, 480, 70}}, {"color", "#8BD46E"}}}}};
    EXPECT_EQ(PlaceFaults(art.dump(), "stage.art.json"),
              std::vector<std::string>{"stage.art.json: shape 0 (tree) says it is in the sky, but it stands on the ground: lay it there "
                                       "and say \"on\": \"ground\""});
}

// A picture that says no place is known by what it is: its one emoji painted as itself, or its
// file's name when it is drawn of shapes alone. A silhouette or a tint is a place to fill, a face
// with a picture or a word on it a card, a picture with a ground of its own a scene.
TEST(StageArt, APictureThatSaysNoPlaceIsKnownByWhatItIs)
{
    const auto picture = [](const Json& shapes) { return Json{{"width", 128}, {"height", 128}, {"shapes", shapes}}.dump(); };
    const Json face = {{"rect", {0, 0, 128, 128}}, {"radius", 16}, {"color", "#FFFFFF"}};
    struct Case {
        const char* what;
        const char* file;
        std::string art;
        const char* nature;
    };
    const std::vector<Case> cases{
        {"a sun drawn of shapes, by its name", "Textures/sun.art.json", picture({{{"circle", {64, 64, 60}}, {"color", "#FFD54F"}}}), "sky"},
        {"a house drawn of shapes, by its name", "Textures/still_house.art.json", picture({{{"rect", {14, 40, 100, 88}}, {"color", "#EF9A9A"}}}),
         "ground"},
        {"a glow of the sun's one emoji", "Textures/glow.art.json", picture({{{"emoji", "sun"}, {"at", {64, 64}}, {"size", 128}}}), "sky"},
        {"one emoji before its name", "Textures/sun.art.json", picture({{{"emoji", "cow"}, {"at", {64, 64}}, {"size", 128}}}), "ground"},
        {"a silhouette to fill", "Textures/cow_silhouette.art.json",
         picture({{{"emoji", "cow"}, {"at", {64, 64}}, {"size", 120}, {"silhouette", "#33691ECC"}}}), ""},
        {"a tinted shape to fill", "Textures/fir_tree_silhouette.art.json",
         picture({{{"emoji", "fir_tree"}, {"at", {64, 64}}, {"size", 120}, {"tint", "#263238C0"}}}), ""},
        {"a card with a cow on its face", "Textures/card-cow.art.json", picture({face, {{"emoji", "cow"}, {"at", {64, 64}}, {"size", 110}}}), ""},
        {"a plate with a cow's name", "Textures/plate-cow.art.json",
         picture({face, {{"text", "Cow"}, {"centre", {64, 64}}, {"size", 40}, {"color", "#000000"}}}), ""},
        {"a scene of its own", "Textures/sky-flowers.art.json",
         picture({{{"rect", {0, 0, 128, 128}}, {"color", "#8FD3F4"}}, {{"rect", {0, 100, 128, 28}}, {"color", "#5DAA3C"}}}), ""},
        {"a name it does not know", "Textures/panel.art.json", picture({face}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureNature(StageOf(c.art, c.file), c.file), c.nature);
    }
}

// A picture that is no stage but lays a ground of its own (a finished picture in its frame) is
// held to the stage's rule: its sun in its sky, its animals on its meadow. Its ground is the line
// it says, or where its sky band's colour meets its grass's; one painted all over in one colour
// (a card's plain face) has none. A picture that paints its own sky above its line is a scene
// framed on the screen; a strip of land paints nothing above its line.
TEST(StageArt, APictureWithAGroundOfItsOwnHoldsItsThingsToIt)
{
    enum class Ground { Said, ByColour, OneColour };
    const auto picture = [](float sunY, float treeY, Ground ground, float said = 160, const char* sky = "#B3E5FC", const char* land = "#AED581") {
        Json shapes = {{{"rect", {0, 0, 1100, 600}}, {"radius", 28}, {"color", land}}};
        if (ground != Ground::OneColour) shapes.push_back({{"rect", {0, 0, 1100, 160}}, {"color", sky}});
        shapes.push_back({{"emoji", "sun"}, {"at", {760, sunY}}, {"size", 100}});
        shapes.push_back({{"emoji", "tree"}, {"at", {170, treeY}}, {"size", 190}});
        Json art = {{"width", 1100}, {"height", 600}, {"shapes", shapes}};
        if (ground == Ground::Said) art["ground"] = said;
        return art.dump();
    };
    const auto strip = [](const Json& extra) {
        Json art = {{"width", 256}, {"height", 64}, {"on", "ground"}, {"shapes", {{{"rect", {0, 16, 256, 48}}, {"color", "#8CCB6A"}}}}};
        art.update(extra);
        return art.dump();
    };
    struct Case {
        const char* what;
        std::string art;
        std::optional<float> ground;
        bool framed;
        std::vector<std::string> told;
    };
    std::vector<Case> cases{
        {"the finished picture as drawn, its ground read by its colours", picture(75, 190, Ground::ByColour), 160.0f, true, {}},
        {"a night's indigo sky over its grass", picture(75, 190, Ground::ByColour, 160, "#311B92"), 160.0f, true, {}},
        {"the finished picture saying its ground", picture(75, 190, Ground::Said), 160.0f, true, {}},
        {"a sun on a finished picture's grass band read by colour", picture(300, 190, Ground::ByColour), 160.0f, true,
         {"final.art.json: shape 2 (emoji sun) is a thing of the sky, but ends at y 346.484, on the picture's ground (its line at 160, "
          "where its sky's colour meets its ground's): lay it in its sky"}},
        {"a tree in the finished picture's sky read by colour", picture(75, 40, Ground::ByColour), 160.0f, true,
         {"final.art.json: shape 3 (emoji tree) stands on the ground, but ends at y 125.352, above the picture's ground line at 160 (where "
          "its sky's colour meets its ground's): stand it on its ground"}},
        {"a sun on a finished picture's said ground", picture(300, 190, Ground::Said), 160.0f, true,
         {"final.art.json: shape 2 (emoji sun) is a thing of the sky, but ends at y 346.484, on the picture's ground (its line at 160): lay it "
          "in its sky"}},
        {"a line it says wins over its colours", picture(75, 190, Ground::Said, 100), 100.0f, true,
         {"final.art.json: shape 2 (emoji sun) is a thing of the sky, but ends at y 121.484, on the picture's ground (its line at 100): lay it "
          "in its sky"}},
        {"a card painted in one colour all over lays no ground", picture(300, 40, Ground::OneColour), std::nullopt, false, {}},
        {"a strip of land, its line at its top", strip({{"ground", 0}}), 0.0f, false, {}},
        {"a strip of land, clear above its line", strip({{"ground", 16}}), 16.0f, false, {}},
        {"a strip of grass under a sky of its own", strip({{"ground", 16}, {"gradient", {{"top", "#B3E5FC"}, {"bottom", "#E1F5FE"}}}}), 16.0f,
         true, {}},
    };
    // Red and purple are neither a sky nor a ground: a red band under a sky, or a purple one over
    // grass, lays no ground line.
    for (const char* red : {"#FF0000", "#E74C3C", "#FF6347"}) // red, alizarin, tomato
        cases.push_back({red, picture(300, 40, Ground::ByColour, 160, "#B3E5FC", red), std::nullopt, false, {}});
    for (const char* purple : {"#9B59B6", "#8E44AD", "#8A2BE2"}) // amethyst, wisteria, blue violet
        cases.push_back({purple, picture(300, 40, Ground::ByColour, 160, purple), std::nullopt, false, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OwnGroundFaults(c.art, "final.art.json"), c.told);
        const Stage model = StageOf(c.art, "final.art.json");
        EXPECT_EQ(model.ground, c.ground);
        EXPECT_EQ(model.framed, c.framed);
        EXPECT_FALSE(model.stagePicture);
    }
}

// A thing on a shelf moves only along the shelf, and a shelf moves with what stands on it: a
// shelf under a key takes its plant along (the put-back: the shelf moved without it is told); a
// plant under a key whose shelf has no room clear of the pieces is refused naming the shelf,
// rather than the plant carried off the shelf's end.
TEST(StageArt, AShelfUnderTheKeysMovesWithWhatStandsOnIt)
{
    const auto places = TheAppsKeyPlaces();
    const Json room = {{"width", 480},
                       {"height", 270},
                       {"ground", 200},
                       {"shapes",
                        {{{"rect", {0, 0, 480, 270}}, {"color", "#FFF3E0"}},
                         {{"rect", {12, 40, 90, 4}}, {"color", "#8D6E63"}, {"group", "shelf"}, {"on", "wall"}},
                         {{"emoji", "potted_plant"}, {"at", {85, FootOn("potted_plant", 24, 40)}}, {"size", 24}, {"on", "surface"}, {"standsOn", "shelf"}},
                         {{"rect", {0, 200, 480, 70}}, {"color", "#A1887F"}}}}};
    PiecesGround none;
    const LaidStage laid = LayStageClearOfKeys(room.dump(), places, "room.art.json", &none);
    const Json shapes = Json::parse(laid.art)["shapes"];
    const float dx = shapes[1]["rect"][0].get<float>() - 12, dy = shapes[1]["rect"][1].get<float>() - 40;
    EXPECT_TRUE(dx != 0 || dy != 0) << "the shelf is moved from under the key";
    EXPECT_EQ(shapes[2]["at"][0].get<float>() - 85, dx) << "its plant with it";
    EXPECT_EQ(shapes[2]["at"][1].get<float>() - room["shapes"][2]["at"][1].get<float>(), dy);
    EXPECT_EQ(StandingFaults(room.dump(), laid.art), std::vector<std::string>{});
    // The put-back: the shelf moved, the plant left where it was.
    Json left = Json::parse(laid.art);
    left["shapes"][2] = room["shapes"][2];
    const auto faults = StandingFaults(room.dump(), left.dump());
    EXPECT_EQ(faults, std::vector<std::string>{"shape 2 (emoji potted_plant) does not stand on its surface"});
    PiecesGround all;
    all.Take(0, 0, 1, 1);
    try {
        const LaidStage refused = LayStageClearOfKeys(room.dump(), places, "room.art.json", &all);
        ADD_FAILURE() << "laid: " << refused.art;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("room.art.json: shape 1 (shelf) at (12,40) lies under the in-game keys and has no room on its wall"),
                  std::string::npos)
            << e.what();
    }
}

// One stage model, whatever the picture's format: a stage drawn as art, a raster stage whose
// words stand beside it, and a stage without a ground each give their size, their ground, their
// things with their parts, places and boxes; and the packer's refusal reads the same model.
TEST(StageArt, EveryStageIsReadIntoOneModelWhateverItsFormat)
{
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"ground", 200},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"shapes",
                       {{{"rect", {0, 200, 480, 70}}, {"color", "#8BD46E"}},
                        {{"emoji", "sun"}, {"at", {240, 60}}, {"size", 50}, {"on", "sky"}},
                        {{"rect", {100, 150, 60, 8}}, {"color", "#8D6E63"}, {"group", "bench"}, {"on", "ground"}},
                        {{"rect", {100, 158, 6, 42}}, {"color", "#8D6E63"}, {"group", "bench"}},
                        {{"text", "7"}, {"centre", {300, 100}}, {"size", 40}, {"on", "wall"}}}}};
    const Json groundless = {{"width", 192},
                             {"height", 108},
                             {"ground", "none"},
                             {"gradient", {{"top", "#B3E5FC"}, {"bottom", "#FFF9C4"}}},
                             {"shapes", {{{"emoji", "cloud"}, {"at", {150, 30}}, {"size", 20}, {"on", "sky"}}}}};
    // A board whose lower part runs on past the picture's foot: on a stage with no ground, the
    // wall's, as the land is the ground's on one that has it.
    Json board = groundless;
    board["shapes"].push_back({{"rect", {20, 60, 80, 60}}, {"color", "#5D4037"}});
    struct Thing {
        std::string name, on;
        size_t parts;
        float left, top, right, bottom;
    };
    struct Case {
        const char* what;
        Stage stage;
        float width, height;
        std::optional<float> ground;
        bool groundless, stagePicture;
        std::string on;
        std::vector<Thing> things;
    };
    const std::vector<Case> cases{
        {"a stage drawn as art", StageOf(art.dump(), "background.art.json"), 480, 270, 200.0f, false, true, "",
         // An emoji's box is its pixels'.
         {{"shape 1 (emoji sun)", "sky", 1, 216.758f, 36.5625f, 263.242f, 83.2422f},
          {"shape 2 (bench)", "ground", 2, 100, 150, 160, 200},
          // A text's box is its letters': three fifths of its size a letter.
          {"shape 4 (text \"7\")", "wall", 1, 288, 84, 312, 116}}},
        {"a raster stage, its words beside it", RasterStageOf(16, 16, R"({"ground": "none"})", "background.place.json"), 16, 16,
         std::nullopt, true, true, "", {}},
        {"a raster ground strip", RasterStageOf(16, 16, R"({"ground": 0, "on": "ground"})", "ground.place.json"), 16, 16, 0.0f, false,
         false, "ground", {}},
        {"a stage without a ground", StageOf(groundless.dump(), "background.art.json"), 192, 108, std::nullopt, true, true, "",
         {{"shape 0 (emoji cloud)", "sky", 1, 141.094f, 23.4375f, 158.906f, 36.0938f}}},
        {"a board running past the foot of a stage without a ground", StageOf(board.dump(), "background.art.json"), 192, 108, std::nullopt,
         true, true, "",
         {{"shape 0 (emoji cloud)", "sky", 1, 141.094f, 23.4375f, 158.906f, 36.0938f}, {"shape 1 (rect)", "wall", 1, 20, 60, 100, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Stage& stage = c.stage;
        EXPECT_EQ(stage.width, c.width);
        EXPECT_EQ(stage.height, c.height);
        EXPECT_EQ(stage.ground, c.ground);
        EXPECT_EQ(stage.groundless, c.groundless);
        EXPECT_TRUE(stage.groundSaid);
        EXPECT_EQ(stage.stagePicture, c.stagePicture);
        EXPECT_EQ(stage.on, c.on);
        ASSERT_EQ(stage.things.size(), c.things.size());
        for (size_t i = 0; i < c.things.size(); ++i) {
            const StageGroupThing& got = stage.things[i];
            const Thing& want = c.things[i];
            EXPECT_EQ(stage.NameOf(got), want.name);
            EXPECT_EQ(got.on, want.on) << want.name;
            EXPECT_EQ(got.parts.size(), want.parts) << want.name;
            for (const auto& [is, was] : {std::pair(got.left, want.left), std::pair(got.top, want.top), std::pair(got.right, want.right),
                                          std::pair(got.bottom, want.bottom)})
                EXPECT_NEAR(is, was, 0.001f) << want.name;
            for (size_t part : got.parts) EXPECT_EQ(stage.parts[part].on, want.on) << "each part of " << want.name << " says its thing's place";
        }
        EXPECT_EQ(PlaceFaults(stage), std::vector<std::string>{}) << "the refusal reads the same model";
    }
    // The words beside a raster that are none are refused, naming their file.
    EXPECT_THROW(RasterStageOf(16, 16, "[1, 2]", "background.place.json"), std::runtime_error);
    EXPECT_EQ(RasterSize("P3\n# a comment\n16 9\n255\n"), std::pair(16.0f, 9.0f));
    EXPECT_EQ(RasterSize("GIF89a"), std::nullopt);
    EXPECT_EQ(RasterWordsFile("Textures/background.ppm"), std::filesystem::path("Textures/background.place.json"));
}

// What a picture paints, as the painter paints it: the box round its pixels that are not
// see-through, picture pixels from the top left.
PlaceOnPicture PaintedPixels(const Json& art)
{
    const std::string png = PaintArt(art.dump(), "painted.art.json");
    engine::Texture2D picture(1, 1);
    EXPECT_TRUE(picture.LoadImage(png.data(), png.size()));
    const int w = picture.Width(), h = picture.Height();
    PlaceOnPicture box{"painted", float(w), float(h), 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (picture.Texel(x, h - 1 - y).a > 12)
                box = {"painted", std::min(box.left, float(x)), std::min(box.top, float(y)), std::max(box.right, float(x + 1)),
                       std::max(box.bottom, float(y + 1))};
    return box;
}

// An emoji is where its pixels are, not its square: the font's pictures have see-through margins
// (the owl's, a fifth of its width each side and its foot's shadow short of its square's bottom).
// Owls whose squares meet but whose pixels lie apart are two things, and an owl whose square
// stands on the ground line floats over it by its margin until it is moved down to stand.
TEST(StageArt, AnEmojisBoxIsWherePainterPaintsItsPixels)
{
    const Json owl = {{"emoji", "owl"}, {"at", {240, 150}}, {"size", 100}, {"on", "ground"}};
    const Json alone = {{"width", 480}, {"height", 270}, {"shapes", {owl}}};
    const PlaceOnPicture pixels = PaintedPixels(alone);
    const Stage read = StageOf(alone.dump(), "owl.art.json");
    ASSERT_TRUE(read.painted);
    for (const auto& [got, want] : {std::pair(read.painted->left, pixels.left), std::pair(read.painted->top, pixels.top),
                                    std::pair(read.painted->right, pixels.right), std::pair(read.painted->bottom, pixels.bottom)})
        EXPECT_NEAR(got, want, 1.0f) << "the model's box is the painted pixels'";
    ASSERT_GT(pixels.left - 190, 10) << "the owl's picture has margins at its sides";
    const float margin = 200 - pixels.bottom;
    ASSERT_GT(margin, 2) << "and under its foot";

    const auto stage = [](std::vector<Json> owls) {
        Json shapes = {{{"rect", {0, 200, 480, 70}}, {"color", "#8BD46E"}}};
        for (auto& o : owls) shapes.push_back(std::move(o));
        return Json{{"width", 480}, {"height", 270}, {"ground", 200}, {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}}, {"shapes", shapes}}
            .dump();
    };
    const auto at = [&](float x, float y) {
        Json o = owl;
        o["at"] = {x, y};
        return o;
    };
    const float standing = 150 + std::ceil(margin);
    struct Case {
        const char* what;
        std::string art;
        size_t things;
        std::string told; // what StandingFaults names; empty for none
    };
    const std::vector<Case> cases{
        {"its square on the ground line", stage({at(240, 150)}), 1, "shape 1 (emoji owl) ends at "},
        {"moved down to stand on its pixels' foot", stage({at(240, standing)}), 1, ""},
        {"two owls whose squares meet, their pixels apart", stage({at(190, standing), at(290, standing)}), 2, ""},
        {"two owls whose pixels meet", stage({at(210, standing), at(270, standing)}), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StageOf(c.art, "stage.art.json").things.size(), c.things);
        const auto faults = StandingFaults(c.art, c.art);
        if (c.told.empty()) EXPECT_EQ(faults, std::vector<std::string>{});
        else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_TRUE(faults[0].starts_with(c.told) && faults[0].ends_with(", above the ground at 200")) << faults[0];
        }
    }
}

// Parts of one thing that do not touch (an awning over its posts) are one group: moved out of a
// key's place they move together, what stands on the ground moves along it, and a sun stays in
// the sky.
TEST(StageArt, AGroupMovesWholeAlongTheGroundAndTheSkyStaysAboveIt)
{
    const auto places = TheAppsKeyPlaces();
    const Json art = {{"width", 480},
                      {"height", 270},
                      {"ground", 140},
                      {"gradient", {{"top", "#9FDBFF"}, {"bottom", "#8BD46E"}}},
                      {"shapes",
                       {// an awning under the back key, and its posts apart from it
                        {{"rect", {10, 40, 150, 10}}, {"color", "#E53935"}, {"group", "stall"}},
                        {{"rect", {12, 60, 6, 82}}, {"color", "#8D5A2B"}, {"group", "stall"}, {"on", "ground"}},
                        {{"rect", {150, 60, 6, 82}}, {"color", "#8D5A2B"}, {"group", "stall"}, {"on", "ground"}},
                        // a sun under the repeat key
                        {{"emoji", "sun"}, {"at", {440, 40}}, {"size", 50}, {"on", "sky"}},
                        {{"rect", {0, 140, 480, 130}}, {"color", "#8BD46E"}}}}};
    PiecesGround pieces;
    pieces.Take(0.55f, 0.3f, 0.75f, 1.0f); // the game's pieces right of the middle
    for (const PiecesGround* record : std::vector<const PiecesGround*>{nullptr, &pieces}) {
        SCOPED_TRACE(record ? "with the pieces' record" : "without it");
        const LaidStage laid = LayStageClearOfKeys(art.dump(), places, "test", record);
        const Json shapes = Json::parse(laid.art)["shapes"];
        const float dx = shapes[0]["rect"][0].get<float>() - 10, dy = shapes[0]["rect"][1].get<float>() - 40;
        EXPECT_NE(dx, 0) << "the stall moves out along the ground";
        EXPECT_EQ(dy, 0);
        for (int post : {1, 2}) {
            EXPECT_EQ(shapes[post]["rect"][0].get<float>() - art["shapes"][post]["rect"][0].get<float>(), dx) << "its posts with it";
            EXPECT_EQ(shapes[post]["rect"][1].get<float>() - art["shapes"][post]["rect"][1].get<float>(), dy);
        }
        EXPECT_LE(shapes[3]["at"][1].get<float>() + 25, 140) << "the sun stays above the ground";
        EXPECT_EQ(StandingFaults(art.dump(), laid.art), std::vector<std::string>{});
    }
}

// What the check says of a stage laid wrong: a group drawn apart, a post short of the ground, a
// sun down on the grass or on a tree, a thing of the wall below the ground line, and a stage that
// says where things stand but not its ground. A stage drawn so is refused as drawn.
TEST(StageArt, AStageLaidWrongIsToldPartByPart)
{
    const Json drawn = {{"width", 480},
                        {"height", 270},
                        {"ground", 140},
                        {"shapes",
                         {{{"rect", {0, 0, 480, 270}}, {"color", "#9FDBFF"}},
                          {{"rect", {200, 40, 150, 10}}, {"group", "stall"}},
                          {{"rect", {200, 50, 6, 92}}, {"group", "stall"}, {"on", "ground"}},
                          {{"emoji", "tree"}, {"at", {420, FootOn("tree", 60, 140)}}, {"size", 60}, {"on", "ground"}},
                          {{"emoji", "sun"}, {"at", {100, 100}}, {"size", 40}, {"on", "sky"}},
                          {{"rect", {0, 140, 480, 130}}, {"color", "#8BD46E"}}}}};
    EXPECT_EQ(StandingFaults(drawn.dump(), drawn.dump()), std::vector<std::string>{}) << "drawn right";
    struct Case {
        const char* what;
        size_t shape;
        Json change;
        const char* fault;
        bool drawnSo = true; // a stage may be drawn so, and is then refused as drawn
    };
    const std::vector<Case> cases{
        {"the awning shrunk away from its post", 1, {{"rect", {210, 30, 75, 5}}, {"group", "stall"}},
         "shape 2 (stall) is not laid with shape 1 as drawn", false},
        {"the post short of the ground", 2, {{"rect", {200, 50, 6, 40}}, {"group", "stall"}, {"on", "ground"}},
         "shape 2 (stall) ends at 90, above the ground at 140"},
        {"the sun on the grass", 4, {{"emoji", "sun"}, {"at", {100, 160}}, {"size", 40}, {"on", "sky"}},
         "shape 4 (emoji sun) of the sky reaches down to 178.594"},
        {"the sun on the tree", 4, {{"emoji", "sun"}, {"at", {420, 100}}, {"size", 40}, {"on", "sky"}},
         "shape 4 (emoji sun) of the sky lies on shape 3"},
        {"a picture on the wall down on the grass", 4, {{"rect", {60, 100, 20, 60}}, {"on", "wall"}},
         "shape 4 (rect) of the wall reaches down to 160, below the ground at 140"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json laid = drawn;
        laid["shapes"][c.shape] = c.change;
        const auto faults = StandingFaults(drawn.dump(), laid.dump());
        const auto told = [&](const std::string& f) { return f.find(c.fault) != std::string::npos; };
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), told)) << ::testing::PrintToString(faults);
        if (!c.drawnSo) continue;
        // Drawn so, with no key to lay it clear of: the packer moves nothing, and its refusal names
        // the drawing.
        try {
            LayStageClearOfKeys(laid.dump(), {}, "stage.art.json", nullptr);
            ADD_FAILURE() << "laid";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("stage.art.json: as drawn, ") + c.fault), std::string::npos) << e.what();
        }
    }
    Json groundless = drawn;
    groundless.erase("ground");
    EXPECT_EQ(StandingFaults(groundless.dump(), groundless.dump()).size(), 3u) << "three parts stand on a ground it never names";
}

// Where a picture of a scene's images paints its lowest pixel, in the canvas's units from its
// middle (up is more); none for an image laid otherwise than round its parent's middle.
struct SceneImage {
    std::string name, art;
    float bottom, top, height;
};

std::vector<SceneImage> ImagesOf(const Json& scene, const fs::path& gameDir)
{
    std::vector<SceneImage> images;
    if (!scene.contains("objects") || !scene["objects"].is_array()) return images;
    std::map<std::string, const Json*> objects;
    for (const auto& object : scene["objects"])
        if (object.is_object()) objects[object.value("id", "")] = &object;
    for (const auto& object : scene["objects"]) {
        if (!object.is_object()) continue;
        std::string asset;
        for (const auto& component : object.value("components", Json::array()))
            if (component.value("type", "") == "Image") {
                const Json fields = component.value("fields", Json::object());
                if (fields.is_object() && fields.value("_sprite", Json()).is_object()) asset = fields["_sprite"].value("asset", "");
            }
        if (!asset.ends_with(".png")) continue;
        const fs::path art = gameDir / fs::path(asset).lexically_relative(*fs::path(asset).begin()).replace_extension("art.json");
        if (!fs::exists(art)) continue;
        // The centre through the parents, each round its parent's middle at its own size.
        float y = 0, height = -1;
        bool laid = true;
        const auto parentOf = [&](const Json& o) -> const Json* {
            const Json& parent = o.value("parent", Json());
            return parent.is_string() && objects.count(parent.get<std::string>()) ? objects[parent.get<std::string>()] : nullptr;
        };
        for (const Json* o = &object; o && laid; o = parentOf(*o)) {
            const auto objectAt = [](const Json& in, const char* key) {
                return in.contains(key) && in[key].is_object() ? in[key] : Json::object();
            };
            const Json t = objectAt(*o, "transform"), f = objectAt(t, "fields");
            const Json scale = t.value("scale", Json::array({1, 1, 1}));
            laid = !f.contains("_anchorMin") && !f.contains("_anchorMax") && !f.contains("_pivot") && scale[1] == 1;
            if (t.contains("position")) y += t["position"][1].get<float>();
            else if (f.contains("_anchoredPosition")) y += f["_anchoredPosition"][1].get<float>();
            if (height < 0 && f.contains("_sizeDelta")) height = f["_sizeDelta"][1].get<float>();
        }
        if (!laid || height <= 0) continue;
        const std::string text = Read(art);
        const Json description = Json::parse(text, nullptr, false);
        if (!description.is_object() || !description.value("width", Json()).is_number() || !description.value("height", Json()).is_number())
            continue;
        const auto painted = StageOf(text, art.string()).painted;
        if (!painted) continue;
        const float h = description["height"].get<float>();
        images.push_back({object.value("name", ""), text, y + height / 2 - painted->bottom / h * height, y + height / 2,
                          height});
    }
    return images;
}

// Every game's stage, laid out as the packer lays it for the keys and the game's pieces: the
// parts of a thing stay together, what stands on the ground reaches it and what belongs to the
// sky stays above it, as each stage picture's description says; and in a scene laid over such
// a stage, a picture of a thing on the ground ("on": "ground" in its description) reaches the
// stage's ground and one of the sky stays above it.
TEST(StageArt, EveryStagesThingsStandWhereTheyBelongOnceLaidOut)
{
    const fs::path content = engine::testing::SourceDir() / "content";
    const auto places = TheAppsKeyPlaces();
    int stages = 0, standing = 0;
    std::vector<fs::path> games;
    for (const auto& entry : fs::directory_iterator(content / "games"))
        if (fs::exists(entry.path() / "game.json")) games.push_back(entry.path());
    std::sort(games.begin(), games.end());
    for (const auto& dir : games) {
        const auto pieces = PiecesGroundIn(dir);
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string file = entry.path().string();
            if (!file.ends_with(".art.json")) continue;
            const std::string art = Read(entry.path());
            if (!IsStagePicture(art)) continue;
            const std::string where = fs::relative(entry.path(), content / "games").string();
            ++stages;
            for (const auto& fault : PlaceFaults(art, where)) ADD_FAILURE() << fault;
            if (StageGroundLine(art)) ++standing;
            LaidStage laid;
            try {
                laid = LayStageClearOfKeys(art, places, where, pieces ? &*pieces : nullptr);
            } catch (const std::runtime_error& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            for (const auto& fault : StandingFaults(art, laid.art)) ADD_FAILURE() << where << ": " << fault;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".kern") continue;
            const Json scene = Json::parse(Read(entry.path()), nullptr, false);
            if (!scene.is_object()) continue;
            const auto images = ImagesOf(scene, dir);
            // The stage: a picture that says where its ground begins, as tall as the canvas.
            const auto stage = std::find_if(images.begin(), images.end(), [](const SceneImage& i) {
                return IsStagePicture(i.art) && StageGroundLine(i.art) && i.height >= 1080;
            });
            if (stage == images.end()) continue;
            const Json stageArt = Json::parse(stage->art);
            const float ground = stage->top - *StageGroundLine(stage->art) / stageArt["height"].get<float>() * stage->height;
            const std::string where = fs::relative(entry.path(), content / "games").string();
            for (const auto& image : images) {
                const Json description = Json::parse(image.art);
                const std::string on = description.value("on", "");
                if (on.empty()) continue;
                ++standing;
                // A pixel of slack for a smoothed edge, in the picture's units at its size.
                if (on == "ground")
                    EXPECT_LE(image.bottom, ground + 2) << where << ": " << image.name << " ends " << image.bottom - ground
                                                       << " units above the ground it stands on";
                else
                    EXPECT_GE(image.bottom, ground) << where << ": " << image.name << " of the sky reaches below the ground";
            }
        }
    }
    EXPECT_GT(stages, 100) << "the samples' stage pictures were found";
    EXPECT_GT(standing, 5) << "stages that say where their things stand";
}

class PackedStagesTest : public engine::test::EngineTest {};

// Every game's stage picture, as the build packed it into the content server's bundles.
TEST_F(PackedStagesTest, EveryPackedStagePictureShowsOnlyItsFillUnderTheKeys)
{
    const fs::path content = engine::testing::SourceDir() / "content";
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    const auto places = TheAppsKeyPlaces();
    int stages = 0;
    std::vector<fs::path> games;
    for (const auto& entry : fs::directory_iterator(content / "games"))
        if (fs::exists(entry.path() / "game.json")) games.push_back(entry.path());
    std::sort(games.begin(), games.end());
    for (const auto& dir : games) {
        const Json game = Json::parse(Read(dir / "game.json"));
        const fs::path folder = server / (game.value("cdn", "") + game["mechanic"].get<std::string>()) /
                                game["gameId"].get<std::string>() / "StandaloneLinux64";
        for (const auto& bundle : game["bundles"]) {
            std::shared_ptr<engine::AssetBundle> packed;
            for (const auto& entry : bundle["entries"]) {
                const std::string file = entry["file"];
                if (!file.ends_with(".art.json") || !IsStagePicture(Read(dir / file))) continue;
                const std::string where = dir.filename().string() + "/" + file;
                if (!packed) packed = engine::AssetBundle::LoadFromFile(folder / bundle["name"].get<std::string>());
                ASSERT_TRUE(packed) << where << ": its bundle is not packed";
                const auto bytes = packed->ReadBytes(entry["address"]);
                ASSERT_TRUE(bytes) << where;
                engine::Texture2D picture(1, 1);
                ASSERT_TRUE(picture.LoadImage(bytes->data(), bytes->size())) << where;
                ++stages;
                for (const auto& place : PlacesOnPicture(places, float(picture.Width()), float(picture.Height())))
                    EXPECT_EQ(RowsWithAThing(picture, place), 0)
                        << where << " paints a thing under the " << place.key << " (" << int(place.left) << ","
                        << int(place.top) << " to " << int(place.right) << "," << int(place.bottom) << ")";
            }
            if (packed) packed->Unload(true);
        }
    }
    EXPECT_GT(stages, 100) << "the samples' stage pictures were found";
}

} // namespace
} // namespace velmora::tools
