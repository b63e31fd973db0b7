// The words the painter lays on its pictures, measured where it paints them: each text's colour
// against what was painted under its letters before it.
#include "tools/content-pack/ArtPainter.h"

#include "engine/core/Files.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// The pictures the app's own screens show: the maker's (the parents' pages, the shelf), the
// app's resources and each game's menu tile. A game's other pictures are shown by the game.
std::vector<fs::path> ShellPictures(const fs::path& content)
{
    std::vector<fs::path> pictures;
    for (const char* folder : {"maker", "resources"})
        for (auto it = fs::recursive_directory_iterator(content / folder); it != fs::recursive_directory_iterator(); ++it)
            if (it->is_regular_file() && it->path().filename().string().ends_with(".art.json")) pictures.push_back(it->path());
    for (const auto& game : fs::directory_iterator(content / "games")) {
        const auto json = engine::Files::Read(game.path() / "game.json");
        if (!json) continue;
        const auto description = nlohmann::json::parse(*json, nullptr, false);
        const std::string icon = description.is_object() ? description.value("icon", std::string()) : std::string();
        if (icon.ends_with(".art.json")) pictures.push_back(game.path() / icon);
    }
    return pictures;
}

// Every word and sign those pictures carry on a ground of their own reads on it under every
// letter: 4.5:1, 3:1 for large text. The painter knows each text and what it laid first. A
// picture has no density of its own: its pixels count as a page's (96 to the inch), so large
// is 24 pixels, or 19 bold. Letters on clear pixels read on whatever the picture is laid on,
// which the screens' own text check measures.
TEST(ArtTexts, EveryShellPicturesTextReadsOnItsOwnGround)
{
    const fs::path content = engine::testing::SourceDir() / "content";
    std::ostringstream fails;
    int measured = 0;
    for (const fs::path& path : ShellPictures(content)) {
        const auto json = engine::Files::Read(path);
        ASSERT_TRUE(json) << path;
        if (json->find("\"text\"") == std::string::npos) continue;
        const std::string file = fs::relative(path, content).string();
        for (const ArtText& t : TextsOf(*json, file)) {
            if (t.onClear > 0.5f) continue;
            ++measured;
            const float figure = engine::testing::IsLargeText(t.size * 72 / 96, t.bold) ? 3.0f : 4.5f;
            if (t.lowest >= figure) continue;
            fails << "\n  " << file << " \"" << t.text << "\" (" << t.size << " px" << (t.bold ? " bold" : "") << "): "
                  << t.lowest << " to " << t.highest << ":1, under " << figure << ":1";
        }
    }
    EXPECT_GT(measured, 10) << "the pictures with words";
    EXPECT_TRUE(fails.str().empty()) << "texts under their figure on their own ground:" << fails.str();
}

} // namespace
} // namespace velmora::tools
