// The words the painter lays on its pictures, measured where it paints them: each text's colour
// against what was painted under its letters before it.
#include "tools/content-pack/ArtPainter.h"
#include "shell/gameitem/GameItemTemplate.h"

#include "engine/core/Files.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::tools {
namespace {

namespace fs = std::filesystem;

std::vector<ArtText> TextsOf(const std::string& json, const std::string& where)
{
    std::vector<ArtText> texts;
    PaintArt(json, where, &texts);
    return texts;
}

TEST(ArtTexts, EachTextIsMeasuredOnWhatLiesUnderItsLetters)
{
    struct Case {
        const char* what;
        const char* json;
        size_t texts;          // the texts measured (an outline's stroke is not one)
        float lowest, highest; // the last text's
        float onClear;
    } cases[] = {
        {"black on white", R"({"width": 64, "height": 32, "shapes": [{"rect": [0, 0, 64, 32], "color": "#FFFFFF"},
            {"text": "Ab", "at": [32, 24], "size": 20, "color": "#000000"}]})", 1, 21, 21, 0},
        {"white on white", R"({"width": 64, "height": 32, "shapes": [{"rect": [0, 0, 64, 32], "color": "#FFFFFF"},
            {"text": "Ab", "at": [32, 24], "size": 20, "color": "#FFFFFF"}]})", 1, 1, 1, 0},
        // Half the letters over each half: the worst and the best ground both count.
        {"across two grounds", R"({"width": 64, "height": 32, "shapes": [{"rect": [0, 0, 32, 32], "color": "#FFFFFF"},
            {"rect": [32, 0, 32, 32], "color": "#767676"}, {"text": "HH", "at": [32, 24], "size": 20, "color": "#000000"}]})",
         1, 4.62f, 21, 0},
        // A see-through text over white: its colour as laid, half grey.
        {"half see-through", R"({"width": 64, "height": 32, "shapes": [{"rect": [0, 0, 64, 32], "color": "#FFFFFF"},
            {"text": "Ab", "at": [32, 24], "size": 20, "color": "#00000080"}]})", 1, 4.0f, 4.0f, 0},
        // White letters on their black stroke, on white: the stroke is their ground.
        {"on its outline", R"({"width": 64, "height": 32, "shapes": [{"rect": [0, 0, 64, 32], "color": "#FFFFFF"},
            {"text": "Ab", "at": [32, 24], "size": 20, "outline": 3, "color": "#000000"},
            {"text": "Ab", "at": [32, 24], "size": 20, "color": "#FFFFFF"}]})", 1, 21, 21, 0},
        // A black shadow two pixels off, white letters over it and the white page: where they
        // leave the shadow, white on white.
        {"over its shadow", R"({"width": 64, "height": 32, "shapes": [{"rect": [0, 0, 64, 32], "color": "#FFFFFF"},
            {"text": "Ab", "at": [34, 26], "size": 20, "color": "#000000"},
            {"text": "Ab", "at": [32, 24], "size": 20, "color": "#FFFFFF"}]})", 1, 1, 21, 0},
        {"on nothing", R"({"width": 64, "height": 32, "shapes": [{"text": "Ab", "at": [32, 24], "size": 20, "color": "#000000"}]})",
         1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = TextsOf(c.json, c.what);
        ASSERT_EQ(texts.size(), c.texts);
        const ArtText& t = texts.back();
        EXPECT_NEAR(t.lowest, c.lowest, 0.05f);
        EXPECT_NEAR(t.highest, c.highest, 0.05f);
        EXPECT_NEAR(t.onClear, c.onClear, 0.01f);
        EXPECT_EQ(t.size, 20);
    }
}

// Where a text's letters lie in its picture, from the top left, and a guide told from words.
TEST(ArtTexts, EachTextKnowsItsLettersBoxAndWhetherItIsAGuide)
{
    const auto texts = TextsOf(R"({"width": 100, "height": 80, "shapes": [{"rect": [0, 0, 100, 80], "color": "#FFFFFF"},
        {"text": "H", "centre": [30, 20], "size": 20, "color": "#000000"},
        {"text": "H", "centre": [70, 60], "size": 20, "color": "#CCCCCC", "guide": true}]})",
                               "two letters");
    ASSERT_EQ(texts.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const float cx = i == 0 ? 30 : 70, cy = i == 0 ? 20 : 60;
        EXPECT_NEAR(texts[i].left + texts[i].width / 2, cx, 1.0f);
        EXPECT_NEAR(texts[i].top + texts[i].height / 2, cy, 1.0f);
        EXPECT_NEAR(texts[i].height, 14.6f, 2.0f) << "an H stands about 0.73 of its size";
    }
    EXPECT_FALSE(texts[0].guide);
    EXPECT_TRUE(texts[1].guide);
}

// A picture the app's own screens show, and the side of the tile it is shown on (0: shown at
// its own size).
struct ShellPicture {
    fs::path path;
    float tile = 0; // the side a menu draws it at, when it is a game's tile
};

// The side of the picture on the menus' smallest game tiles (the learning path's room list, the
// all-games list: 200 pixels, the icon inside the tile's frame), and the density of the densest
// screen they are shown on, a tablet's: a tile's letters are as small there as anywhere.
constexpr float kTileSide = 200 * Velmora::GameItemTemplate::IconShare, kTileDpi = 264;

// A game's own menu tile: the picture its game.json names as its icon.
std::string IconOf(const fs::path& game)
{
    const auto json = engine::Files::Read(game / "game.json");
    if (!json) return {};
    const auto description = nlohmann::json::parse(*json, nullptr, false);
    const std::string icon = description.is_object() ? description.value("icon", std::string()) : std::string();
    return icon.ends_with(".art.json") ? icon : std::string();
}

// The pictures the app's own screens show: the maker's (the parents' pages, the shelf), the
// app's resources and each game's menu tile. A game's other pictures are shown by the game.
std::vector<ShellPicture> ShellPictures(const fs::path& content)
{
    std::vector<ShellPicture> pictures;
    for (const char* folder : {"maker", "resources"})
        for (auto it = fs::recursive_directory_iterator(content / folder); it != fs::recursive_directory_iterator(); ++it)
            if (it->is_regular_file() && it->path().filename().string().ends_with(".art.json")) pictures.push_back({it->path()});
    for (const auto& game : fs::directory_iterator(content / "games"))
        if (const std::string icon = IconOf(game.path()); !icon.empty()) pictures.push_back({game.path() / icon, kTileSide});
    return pictures;
}

// The larger side of a described picture: a tile shows it fitted into its square.
float PictureSide(const std::string& json)
{
    const auto art = nlohmann::json::parse(json, nullptr, false);
    if (!art.is_object()) return 0;
    return std::max(art.value("width", 0.0f), art.value("height", 0.0f));
}

// Every word and sign those pictures carry on a ground of their own reads on it under every
// letter: 4.5:1, 3:1 for large text. The painter knows each text and what it laid first. A
// picture has no density of its own: its pixels count as a page's (96 to the inch), so large
// is 24 pixels, or 19 bold. A game's tile is judged as a tile shows it: its picture fitted into
// the smallest tile's icon, at a tablet's density, where its letters are small text. Letters on clear
// pixels read on whatever the picture is laid on, which the screens' own text check measures.
TEST(ArtTexts, EveryShellPicturesTextReadsOnItsOwnGround)
{
    const fs::path content = engine::testing::SourceDir() / "content";
    std::ostringstream fails;
    int measured = 0;
    for (const ShellPicture& picture : ShellPictures(content)) {
        const auto json = engine::Files::Read(picture.path);
        ASSERT_TRUE(json) << picture.path;
        if (json->find("\"text\"") == std::string::npos) continue;
        const std::string file = fs::relative(picture.path, content).string();
        const float side = PictureSide(*json);
        for (const ArtText& t : TextsOf(*json, file)) {
            if (t.onClear > 0.5f) continue;
            ++measured;
            const float points = picture.tile > 0 && side > 0 ? t.size * picture.tile / side * 72 / kTileDpi : t.size * 72 / 96;
            const float figure = engine::testing::IsLargeText(points, t.bold) ? 3.0f : 4.5f;
            if (t.lowest >= figure) continue;
            fails << "\n  " << file << (picture.tile > 0 ? " on its tile" : "") << " \"" << t.text << "\" (" << t.size << " px"
                  << (t.bold ? " bold" : "") << ", " << points << " pt): " << t.lowest << " to " << t.highest << ":1, under "
                  << figure << ":1";
        }
    }
    EXPECT_GT(measured, 10) << "the pictures with words";
    EXPECT_TRUE(fails.str().empty()) << "texts under their figure on their own ground:" << fails.str();
}

// Every letter and digit a game paints into its own pictures (a key's letter, a card's number,
// a crate's count) reads on the ground the picture gives it under every letter, at 3:1: a
// game's letters are large on its screen. A guide (a place still to fill, laid faint on
// purpose) stands back as it is meant to; letters on clear pixels are the shots' to measure.
TEST(ArtTexts, EveryGamePicturesTextReadsOnItsOwnGround)
{
    const fs::path content = engine::testing::SourceDir() / "content";
    std::ostringstream fails;
    int measured = 0;
    for (const auto& game : fs::directory_iterator(content / "games"))
        for (auto it = fs::recursive_directory_iterator(game.path()); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file() || !it->path().filename().string().ends_with(".art.json")) continue;
            const auto json = engine::Files::Read(it->path());
            ASSERT_TRUE(json) << it->path();
            if (json->find("\"text\"") == std::string::npos) continue;
            const std::string file = fs::relative(it->path(), content).string();
            for (const ArtText& t : TextsOf(*json, file)) {
                if (t.onClear > 0.5f || t.guide) continue;
                ++measured;
                if (t.lowest >= 3.0f) continue;
                fails << "\n  " << file << " \"" << t.text << "\": " << t.lowest << " to " << t.highest << ":1, under 3:1";
            }
        }
    EXPECT_GT(measured, 100) << "the games' pictures with letters";
    EXPECT_TRUE(fails.str().empty()) << "letters under 3:1 on their own ground:" << fails.str();
}

} // namespace
} // namespace velmora::tools
