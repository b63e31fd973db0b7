/*
 * Checks the content packer from its painters up to whole packs. Picture descriptions are painted
 * to PNG bytes, decoded back into textures and measured pixel by pixel, some of them read from the
 * source tree's own content; the icon chooser, the video painter and the parallel helpers are
 * called directly. The fixtures write a small source tree under dataDir, run PackContent on it and
 * read back the output, the warnings and the error text. Many tests pack several times over one
 * tree, changing a file between packs, so their steps depend on the order they stand in.
 */
#include "tools/content-pack/ArtPainter.h"
#include "tools/content-pack/ContentPack.h"
#include "tools/content-pack/EmojiFont.h"
#include "tools/content-pack/EmojiNames.h"
#include "tools/content-pack/GameIcons.h"
#include "tools/content-pack/Parallel.h"
#include "tools/content-pack/VideoArt.h"

#include "engine/core/Files.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/video/VideoClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <array>
#include <thread>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace velmora::tools {
namespace {

namespace fs = std::filesystem;

// Turns painted bytes back into pixels, so the tests judge what a reader of the PNG file would see
// and not the painter's own buffer.
std::unique_ptr<engine::Texture2D> Decode(const std::string& png)
{
    // The 1 by 1 size is only a start: the texture takes the loaded picture's size, which the
    // Width() and Height() checks rely on.
    auto texture = std::make_unique<engine::Texture2D>(1, 1);
    EXPECT_TRUE(texture->LoadImage(png.data(), png.size()));
    return texture;
}

// Pixel at (x, y) from the top left, as the descriptions count.
engine::Color32 At(const std::unique_ptr<engine::Texture2D>& t, int x, int y) { return t->Texel(x, t->Height() - 1 - y); }

// The columns and rows (left, right, top, bottom) of a painted picture's pixels that `inked`
// picks: by default the ones more than faintly covered.
std::array<int, 4> InkBox(const std::string& json, bool (*inked)(engine::Color32) = [](engine::Color32 p) { return p.a > 100; })
{
    auto art = Decode(PaintArt(json, "test"));
    // The box starts inside out, so a picture without ink comes back with left greater than right.
    // All four bounds are inclusive: ink in columns 16 to 80 gives 16 and 80, a width of 65.
    int left = art->Width(), right = -1, top = art->Height(), bottom = -1;
    for (int y = 0; y < art->Height(); ++y)
        for (int x = 0; x < art->Width(); ++x)
            if (inked(At(art, x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return std::array<int, 4>{left, right, top, bottom};
}

// The three shapes stand apart (columns 60 to 90, 10 to 30 and 32 to 52), so each probe sees one
// shape over the gradient and a wrong colour points at that shape.
TEST(ArtPainter, PaintsTheDescribedShapesInOrder)
{
    auto art = Decode(PaintArt(R"({"width": 100, "height": 50,
        "gradient": {"top": "#FF0000", "bottom": "#0000FF"},
        "shapes": [{"rect": [60, 5, 30, 40], "radius": 10, "color": "#00FF00"},
                   {"circle": [20, 25, 10], "color": "#FFFFFF"},
                   {"polygon": [[42, 10], [52, 25], [42, 40], [32, 25]], "color": "#000000"}]})", "test"));
    ASSERT_EQ(art->Width(), 100);
    ASSERT_EQ(art->Height(), 50);
    // The gradient is probed at column 5, which no shape reaches, in the first and the last row.
    EXPECT_GT(At(art, 5, 0).r, 240);
    EXPECT_GT(At(art, 5, 49).b, 240);
    EXPECT_EQ(At(art, 20, 25), engine::Color32(255, 255, 255, 255)) << "the circle's centre";
    EXPECT_EQ(At(art, 75, 25), engine::Color32(0, 255, 0, 255)) << "inside the rectangle";
    // (60, 5) is the rectangle's own corner. With a radius of 10 the gradient shows there, and at
    // that height it has no green.
    EXPECT_NE(At(art, 60, 5).g, 255) << "its corner is rounded off";
    EXPECT_EQ(At(art, 42, 25), engine::Color32(0, 0, 0, 255)) << "the polygon";
}

TEST(ArtPainter, WithoutABackgroundTheRestStaysClearAndTextIsDrawn)
{
    auto art = Decode(PaintArt(R"({"width": 200, "height": 60,
        "shapes": [{"text": "Hi", "at": [100, 45], "size": 40, "bold": true, "color": "#FFFFFF"}]})", "test"));
    EXPECT_EQ(At(art, 2, 2).a, 0);
    // With no background, a strongly covered pixel can come only from the letters, so counting
    // them is enough to know that text was drawn.
    int lit = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) lit += At(art, x, y).a > 200;
    EXPECT_GT(lit, 100);
}

// "fit": a two-digit number in an 80-pixel box stays inside it, drawn smaller about the same
// middle; a text that fits already is drawn as it would be without.
TEST(ArtPainter, ATextWiderThanItsFitIsDrawnToThatWidth)
{
    const auto wide = InkBox(R"({"width": 96, "height": 96,
        "shapes": [{"text": "13", "at": [48, 72], "size": 80, "color": "#203040"}]})");
    // A fit of 64 about x = 48 allows columns 16 to 80. Ink left of 16 shows that the unfitted
    // number really needs shrinking; without that, the checks on the fitted one would prove
    // nothing.
    EXPECT_LT(wide[0], 16) << "without a fit the number runs out of the box";
    const auto fitted = InkBox(R"({"width": 96, "height": 96,
        "shapes": [{"text": "13", "at": [48, 72], "size": 80, "fit": 64, "color": "#203040"}]})");
    // One pixel of room on each side of 16 to 80, for the letters' soft edges.
    EXPECT_GE(fitted[0], 15);
    EXPECT_LE(fitted[1], 81);
    // Top plus bottom is twice the middle row, so a difference of 6 lets the middle move by 3
    // pixels.
    EXPECT_LE(std::abs((fitted[2] + fitted[3]) - (wide[2] + wide[3])), 6) << "about the same middle";
    // A text narrower than its fit must give the very same box: the fit makes text smaller but
    // does not stretch it out to the width.
    const auto narrow = R"({"width": 96, "height": 96, "shapes": [{"text": "7", "at": [48, 72], "size": 60, "fit": 64, "color": "#203040"}]})";
    EXPECT_EQ(InkBox(narrow), InkBox(R"({"width": 96, "height": 96,
        "shapes": [{"text": "7", "at": [48, 72], "size": 60, "color": "#203040"}]})"));
}

// A half-transparent white disc painted on nothing, then drawn as the app draws a picture over
// a coloured ground: the picture holds white at half alpha, and the screen shows the ground
// half way to white (weighting its colour by alpha twice gave a grey disc).
TEST(ArtPainter, ASeeThroughColourKeepsItsColourFromThePictureToTheScreen)
{
    auto art = Decode(PaintArt(R"({"width": 64, "height": 64,
        "shapes": [{"circle": [32, 32, 24], "color": "#FFFFFF80"}]})", "test"));
    // The alpha 0x80 is 128, and the colour stays at 255 beside it: the file holds colour that has
    // not been multiplied by alpha.
    const engine::Color32 picture = At(art, 32, 32);
    EXPECT_EQ(picture, engine::Color32(255, 255, 255, 128)) << "straight colour in the picture file";
    EXPECT_EQ(At(art, 2, 2).a, 0);

    const engine::Color32 ground(40, 120, 200, 255);
    engine::Texture2D screen(64, 64);
    engine::Rasterizer raster(screen);
    raster.Clear(engine::Color(ground));
    engine::RasterState state;
    state.texture = art.get();
    raster.DrawRect({0, 0, 64, 64}, {0, 0, 1, 1}, engine::Color::White(), state);
    const engine::Color32 seen = screen.Texel(32, 32);
    // For the ground's red, 40 + 215 * 128 / 255 comes to 147. White weighted by its alpha twice
    // would come out near 84, far outside the tolerance of 2.
    auto halfWay = [](uint8_t g) { return int(g + (255 - g) * 128 / 255); };
    EXPECT_NEAR(seen.r, halfWay(ground.r), 2);
    EXPECT_NEAR(seen.g, halfWay(ground.g), 2);
    EXPECT_NEAR(seen.b, halfWay(ground.b), 2);
    // The disc's picture is clear in its corners, so drawing it there must not change the ground
    // at all, and the check is for equality.
    EXPECT_EQ(screen.Texel(1, 1), ground) << "the clear corner leaves the ground as it was";
}

// A text about a "centre" has its ink's box centred on the point, whatever its glyphs' baseline
// and height; one "at" a point stands on it as a baseline.
TEST(ArtPainter, ATextAboutACentreHasItsInkCentredOnThePoint)
{
    struct Case {
        const char* text;
        int size;
    } cases[] = {{"2", 84}, {"12", 40}, {"g", 72}, {"U", 60}, {"+", 48}, {"=", 48}};
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"width": 128, "height": 128, "shapes": [{"circle": [64, 64, 60], "color": "#FFFFFF"},
            {"text": ")") + c.text + R"(", "centre": [64, 64], "size": )" + std::to_string(c.size) + R"(, "color": "#E0574A"}]})";
        // The ink: the red of the text over the white disc.
        const auto [left, right, top, bottom] = InkBox(json, [](engine::Color32 p) { return p.g < 160; });
        ASSERT_GE(right, left) << c.text;
        EXPECT_NEAR((top + bottom) / 2.0, 63.5, 1.5) << c.text << " stands in the middle, top " << top << " bottom " << bottom;
        EXPECT_NEAR((left + right) / 2.0, 63.5, 1.5) << c.text;
    }
    // No disc here, so InkBox's own test by alpha finds the digit. A 2 has nothing below its
    // baseline, so its lowest row lies at about y = 64.
    const auto baseline = InkBox(R"({"width": 128, "height": 128, "shapes": [{"text": "2", "at": [64, 64], "size": 84, "color": "#E0574A"}]})");
    EXPECT_LE(baseline[3], 65) << "on its baseline the digit stands above the point";
    // A text takes "at" or "centre", not both, since they would place it by different rules.
    EXPECT_THROW(PaintArt(R"({"width": 8, "height": 8, "shapes": [{"text": "2", "at": [4, 4], "centre": [4, 4], "color": "#000000"}]})", "both"),
                 std::runtime_error);
}

// An "outline" grows the same letters by its pixels on every side: laid under the letter it rings
// it evenly (a larger letter behind stood off to one side and thickened only some strokes).
TEST(ArtPainter, ATextsOutlineGrowsTheSameLettersEvenlyOnEverySide)
{
    struct Case {
        const char* text;
        int outline;
    } cases[] = {{"a", 6}, {"c", 6}, {"h", 4}, {"t", 8}};
    for (const auto& c : cases) {
        // The shape's text is left open, without its closing brace, so that the ringed version can
        // add "outline" to the very same fields. Both versions have the same "fit", so the outline
        // must not count towards the width to be fitted, or its letters would shrink.
        const std::string letter = std::string(R"({"text": ")") + c.text + R"(", "at": [60, 100], "size": 90, "fit": 72, "color": "#FFFFFF")";
        const std::string plain = R"({"width": 120, "height": 140, "shapes": [)" + letter + "}]}";
        const std::string ringed = R"({"width": 120, "height": 140, "shapes": [)" + letter + R"(, "outline": )" +
                                   std::to_string(c.outline) + "}]}";
        auto inside = Decode(PaintArt(plain, "inside"));
        auto outline = Decode(PaintArt(ringed, "outline"));
        int uncovered = 0;
        // Counts pixels where the letter has ink but the outline is not all but solid. One such
        // pixel would let the ground show through between a letter and its ring.
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 120; ++x) uncovered += At(inside, x, y).a > 100 && At(outline, x, y).a < 250;
        EXPECT_EQ(uncovered, 0) << c.text << ": the outline lies under every part of its letter";
        const auto box = InkBox(plain), grown = InkBox(ringed);
        // Each side is measured by itself: for an outline of 6 the left edge must move 5 to 7
        // pixels left and the right edge as much to the right. A check of the width alone would
        // pass an outline that stands off to one side.
        EXPECT_NEAR(box[0] - grown[0], c.outline, 1) << c.text << " left";
        EXPECT_NEAR(grown[1] - box[1], c.outline, 1) << c.text << " right";
        EXPECT_NEAR(box[2] - grown[2], c.outline, 1) << c.text << " top";
        EXPECT_NEAR(grown[3] - box[3], c.outline, 1) << c.text << " bottom";
    }
    // A negative outline is refused and not taken as a thinner letter.
    EXPECT_THROW(PaintArt(R"({"width": 8, "height": 8, "shapes": [{"text": "a", "at": [4, 4], "outline": -2, "color": "#000000"}]})", "neg"),
                 std::runtime_error);
}

// The words and symbols the samples' and the shell's pictures carry read on their ground as
// painted: 4.5:1 for what a parent reads, 3:1 for a child's symbol.
TEST(ArtPainter, ThePicturesWordsAndSymbolsReadOnTheirGround)
{
    // The boxes are tied to where each picture puts its words, so moving the words in an art file
    // means moving its box here as well.
    struct Case {
        const char* file;
        engine::RectInt words; // from the picture's top left
        float ratio;
    } cases[] = {
        {"content/resources/intro/logo.art.json", {190, 240, 260, 42}, 4.5f},                     // "learn and play"
        {"content/maker/shelf/v3/android/pictures/com.velmora.app-icon.art.json", {98, 100, 60, 62}, 4.5f}, // its "V"
        {"content/maker/shelf/v3/android/pictures/app.velmora.counting-banner.art.json", {420, 232, 440, 58}, 4.5f},
        {"content/maker/shelf/v3/android/pictures/app.velmora.letters-banner.art.json", {420, 232, 440, 58}, 4.5f},
        {"content/maker/shelf/v3/android/pictures/app.velmora.colours-banner.art.json", {420, 232, 440, 58}, 4.5f},
        {"content/maker/shelf/v3/android/pictures/app.velmora.music-banner.art.json", {420, 232, 440, 58}, 4.5f},
        {"content/maker/shelf/v3/android/pictures/com.velmora.app-banner.art.json", {420, 232, 440, 58}, 4.5f},
        {"content/resources/catalogue/kinds/music.art.json", {18, 18, 60, 60}, 3.0f},             // the notes
        {"content/games/quest_dragon_238/Textures/card_back.art.json", {55, 65, 50, 70}, 3.0f},   // the "?"
    };
    for (const auto& c : cases) {
        // These are the source tree's own pictures, painted as a pack would paint them, so
        // changing a colour in one of them can fail this test.
        const auto json = engine::Files::Read(engine::testing::SourceDir() / c.file);
        ASSERT_TRUE(json) << c.file;
        auto art = Decode(PaintArt(*json, c.file));
        // Texture rows count from the bottom while the table counts from the top, so the box is
        // turned over. In a picture 300 high, a box at y 240 and 42 high starts at row 300 - 240 -
        // 42 = 18.
        const engine::RectInt rows{c.words.x, art->Height() - c.words.y - c.words.height, c.words.width, c.words.height};
        EXPECT_TRUE(engine::testing::Reads(*art, rows, c.ratio, c.file));
    }
}

// A word on a game's own tile stands inside the card it is written on (the last rect painted
// under its middle), clear of the card's edge, rather than running into the frame around it.
TEST(ArtPainter, TheWordsOfTheSamplesOwnTilesStandInsideTheirCards)
{
    // Counted so that the test cannot pass by finding no words at all, for example when the tiles'
    // descriptions change their form.
    int words = 0;
    for (const auto& entry : fs::directory_iterator(engine::testing::SourceDir() / "content" / "games")) {
        // Parsing with exceptions off gives a discarded value for bad or empty text. A folder
        // without a game.json is therefore skipped by is_object() and does not end the test.
        const auto game = nlohmann::json::parse(engine::Files::Read(entry.path() / "game.json").value_or(""), nullptr, false);
        if (!game.is_object() || !game.contains("icon") || !game["icon"].get<std::string>().ends_with(".art.json")) continue;
        const auto art = nlohmann::json::parse(*engine::Files::Read(entry.path() / game["icon"].get<std::string>()));
        const float side = float(std::max(art["width"].get<int>(), art["height"].get<int>()));
        for (size_t i = 0; i < art["shapes"].size(); ++i) {
            const auto& text = art["shapes"][i];
            if (!text.contains("text")) continue;
            SCOPED_TRACE(entry.path().filename().string() + ": \"" + text["text"].get<std::string>() + "\"");
            ++words;
            // The word is painted again alone, on a clear picture of the same size, since its ink
            // could not be told from the card's colours otherwise. The gradient has to go too,
            // because it would cover every pixel.
            auto alone = art;
            alone.erase("gradient");
            alone["shapes"] = nlohmann::json::array({text});
            const auto [left, right, top, bottom] = InkBox(alone.dump());
            // The margin grows with the picture: a side of 128 asks for 2.56 pixels between the
            // ink and the card's edge.
            const float cx = (left + right) / 2.0f, cy = (top + bottom) / 2.0f, margin = side / 50;
            const nlohmann::json* card = nullptr;
            // Only shapes before this one can lie under the word, and a later match replaces an
            // earlier one, so the topmost rect is left. The pointer leads into `art`, which
            // outlives the loop, and not into the copy `alone`.
            for (size_t j = 0; j < i; ++j) {
                const auto& r = art["shapes"][j];
                if (r.contains("rect") && cx >= r["rect"][0].get<float>() && cx <= r["rect"][0].get<float>() + r["rect"][2].get<float>() &&
                    cy >= r["rect"][1].get<float>() && cy <= r["rect"][1].get<float>() + r["rect"][3].get<float>())
                    card = &r["rect"];
            }
            if (!card) continue; // written on the picture itself
            const auto& r = *card;
            // The rect is left, top, width, height, so the right and bottom edges are sums.
            EXPECT_GE(left, r[0].get<float>() + margin);
            EXPECT_LE(right, r[0].get<float>() + r[2].get<float>() - margin);
            EXPECT_GE(top, r[1].get<float>() + margin);
            EXPECT_LE(bottom, r[1].get<float>() + r[3].get<float>() - margin) << "runs into the card's edge";
        }
    }
    EXPECT_GT(words, 0);
}

// The Math samples' numbers lie on a disc (their outline picture, laid over the same square):
// every number's ink, "10" too, stays clear of the disc's rim by a twelfth of its radius. Their
// minus is the minus sign, the plus's bar: as long, as thick and at the same height, not a small
// hyphen beside a large plus, in the sign's picture and in every sum a picture writes.
TEST(ArtPainter, TheMathSamplesNumbersFitTheirDiscsAndTheirMinusIsThePlussBar)
{
    const auto games = engine::testing::SourceDir() / "content/games";
    auto paint = [](const fs::path& file) {
        const auto json = engine::Files::Read(file);
        EXPECT_TRUE(json) << file;
        // A file that cannot be read records a failure and gives a blank picture of one pixel, so
        // the lambda can still return a texture. Its ink count is 0, which the asserts on the
        // signs stop at.
        return Decode(PaintArt(json ? *json : std::string(R"({"width": 1, "height": 1, "shapes": []})"), file.string()));
    };
    // InkBox's bounds with a count of the inked pixels, taken from a picture already painted, so
    // that the same texture can be probed again afterwards.
    struct Ink {
        int left, right, top, bottom, count;
    };
    auto inkOf = [](const std::unique_ptr<engine::Texture2D>& art) {
        Ink ink{art->Width(), -1, art->Height(), -1, 0};
        for (int y = 0; y < art->Height(); ++y)
            for (int x = 0; x < art->Width(); ++x)
                if (At(art, x, y).a > 100) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                    ++ink.count;
                }
        return ink;
    };
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(games)) {
        const auto name = entry.path().filename().string();
        // rfind with position 0 matches only at the start of the name, so this means "begins with
        // math_".
        if (name.rfind("math_", 0) != 0) continue;
        SCOPED_TRACE(name);
        ++samples;
        const auto textures = entry.path() / "Textures";
        if (fs::exists(textures / "outline.art.json")) {
            const auto disc = paint(textures / "outline.art.json");
            const Ink d = inkOf(disc);
            // The bounds are inclusive, so one is added to reach the far edge: ink from 8 to 119
            // has its middle at 64 and a radius of 56. The numbers may then reach 56 * 11 / 12,
            // about 51.3, from that middle.
            const float cx = (d.left + d.right + 1) / 2.0f, cy = (d.top + d.bottom + 1) / 2.0f;
            const float radius = (d.right - d.left + 1) / 2.0f, room = radius * 11 / 12;
            for (int n = 0; n <= 10; ++n) {
                const auto file = textures / ("digit" + std::to_string(n) + ".art.json");
                // A sample need not have all of 0 to 10; only the numbers it has are measured.
                if (!fs::exists(file)) continue;
                const auto digit = paint(file);
                // Both pictures are laid over the same square, so distances from the disc's middle
                // mean something for the number only while the two sizes agree.
                ASSERT_EQ(digit->Width(), disc->Width());
                ASSERT_EQ(digit->Height(), disc->Height());
                float farthest = 0;
                // Measured to the farthest inked pixel's centre, hence the halves. A box would not
                // do, since the corners of a wide "10" are what first reaches a round rim.
                for (int y = 0; y < digit->Height(); ++y)
                    for (int x = 0; x < digit->Width(); ++x)
                        if (At(digit, x, y).a > 100) farthest = std::max(farthest, std::hypot(x + 0.5f - cx, y + 0.5f - cy));
                EXPECT_LE(farthest, room) << n << ": the number reaches this far from its disc's middle, of a radius of " << radius;
            }
        }
        // Every file in Textures is read as a JSON description here. Anything else put into that
        // folder of a math sample would throw and fail the test.
        for (const auto& art : fs::directory_iterator(textures)) {
            const auto json = nlohmann::json::parse(*engine::Files::Read(art.path()));
            for (const auto& shape : json.value("shapes", nlohmann::json::array())) {
                if (shape.contains("text")) {
                    // Looks for the ASCII hyphen only. The minus sign U+2212 is the UTF-8 bytes E2
                    // 88 92, which do not contain the hyphen's 2D, so it passes.
                    EXPECT_EQ(shape["text"].get<std::string>().find('-'), std::string::npos)
                        << art.path().filename() << " writes a hyphen for a minus";
                }
            }
        }
        // Each math sample must have both sign pictures.
        const auto plus = paint(textures / "sign_plus.art.json"), minus = paint(textures / "sign_minus.art.json");
        const Ink p = inkOf(plus), m = inkOf(minus);
        ASSERT_GT(p.count, 0);
        ASSERT_GT(m.count, 0);
        // The plus's bar: its inked rows across the middle of its left arm.
        int barTop = -1, barBottom = -1;
        // Probes the column an eighth of the way in from the left, which crosses the level bar and
        // misses the upright one. For a plus from 20 to 100 that is column 30. The first inked row
        // is kept as the top and the last one met as the bottom.
        for (int y = p.top; y <= p.bottom; ++y)
            if (At(plus, p.left + (p.right - p.left) / 8, y).a > 100) barTop = barTop < 0 ? y : barTop, barBottom = y;
        ASSERT_GE(barTop, 0);
        const int plusWidth = p.right - p.left + 1, minusWidth = m.right - m.left + 1;
        const int bar = barBottom - barTop + 1, minusThick = m.bottom - m.top + 1;
        EXPECT_NEAR(minusWidth, plusWidth, plusWidth / 10) << "the minus as long as the plus is wide";
        // A quarter of the bar's thickness is allowed, and at least one pixel: a bar of 12 allows
        // 3, while for a bar of 3 the whole-number division gives 0 and the 1 stands in.
        EXPECT_NEAR(minusThick, bar, std::max(1, bar / 4)) << "the minus as thick as the plus's bar";
        // Both sums are twice a middle row, so 3 allows a pixel and a half of difference in
        // height.
        EXPECT_NEAR(m.top + m.bottom, barTop + barBottom, 3) << "the minus at the height of the plus's bar";
    }
    EXPECT_GT(samples, 0);
}

// Paints the sample's own description and reads the result through the engine's video reader, so
// the clip must be one that the engine opens, not only one that was written.
TEST(VideoArt, TheSampleClipIsTheDescribedMp4AndTheSameBytesEachTime)
{
    auto text = engine::Files::Read(engine::testing::SourceDir() / "content/games/videos_player/Video/clip.video.json");
    ASSERT_TRUE(text);
    const std::string first = PaintVideo(*text, "clip.video.json");
    EXPECT_EQ(PaintVideo(*text, "clip.video.json"), first) << "packing twice gives the same clip";
    std::string error;
    auto clip = engine::VideoClip::FromMemory("clip", std::vector<uint8_t>(first.begin(), first.end()), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Container(), "mp4");
    EXPECT_EQ(clip->Width(), 320);
    EXPECT_EQ(clip->Height(), 180);
    EXPECT_DOUBLE_EQ(clip->FrameRate(), 25.0);
    EXPECT_EQ(clip->FrameCount(), 150);
    // The length follows from the two values above: 150 frames at 25 a second are 6 seconds.
    EXPECT_NEAR(clip->Length(), 6.0, 1e-6);
    EXPECT_TRUE(clip->HasAudio());
}

TEST(VideoArt, RefusesBadDescriptions)
{
    // "[]" is valid JSON but not an object; the others each give a field a value that must be
    // refused. The type matters: nlohmann's own exceptions are not runtime_errors, so the painter
    // has to report in its own words.
    for (const char* bad : {"[]", R"({"width": 321})", R"({"width": 8, "height": 8})", R"({"fps": 0})",
                            R"({"seconds": -1})", R"({"tone": {"frequency": -5}})"})
        EXPECT_THROW(PaintVideo(bad, "bad.video.json"), std::runtime_error) << bad;
}

TEST(ArtPainter, RefusesBadDescriptions)
{
    // Each description breaks one rule: a missing width, sizes out of range at both ends, a colour
    // that is not in hex, a circle of two numbers, an unknown kind of shape, a polygon of two
    // points, two kinds in one shape, and a text placed twice. Text that is not JSON at all must
    // come out as the same runtime_error, although the JSON library throws a type of its own.
    for (const char* bad : {R"({"height": 10})", R"({"width": 0, "height": 10})", R"({"width": 5000, "height": 10})",
                            R"({"width": 10, "height": 10, "shapes": [{"circle": [1, 2, 3], "color": "red"}]})",
                            R"({"width": 10, "height": 10, "shapes": [{"circle": [1, 2], "color": "#FF0000"}]})",
                            R"({"width": 10, "height": 10, "shapes": [{"star": 1, "color": "#FF0000"}]})",
                            R"({"width": 10, "height": 10, "shapes": [{"polygon": [[1, 1], [2, 2]], "color": "#FF0000"}]})",
                            R"({"width": 10, "height": 10, "shapes": [{"circle": [1, 2, 3], "rect": [1, 1, 2, 2], "color": "#FF0000"}]})",
                            R"({"width": 10, "height": 10, "shapes": [{"text": "7", "at": [5, 5], "centre": [5, 5], "color": "#FF0000"}]})",
                            "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PaintArt(bad, "bad.art.json"), std::runtime_error);
    }
}

// Alpha above half, and a colour far from grey.
bool Opaque(engine::Color32 c) { return c.a > 128; }
// The spread between the strongest and the weakest channel: #E0574A gives 224 - 74 = 150 and
// counts as coloured, while any grey gives 0.
bool Colourful(engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60; }

// Walks the whole list of names, so a name added without a picture in the font fails here and not
// when some game first uses it.
TEST(EmojiPictures, EveryNameHasAColourPictureWithClearCorners)
{
    std::istringstream names(EmojiNameList());
    std::string name;
    int count = 0;
    // The names are parted by commas and may run over several lines; std::ws drops the white space
    // before each one. At the end of the text getline fails and the loop stops.
    while (std::getline(names >> std::ws, name, ',')) {
        SCOPED_TRACE(name);
        ++count;
        const auto& picture = EmojiFont::Shared().Draw(name, 32);
        ASSERT_EQ(picture.width, 32);
        ASSERT_EQ(picture.height, 32);
        int opaque = 0;
        // The bytes are RGBA, so starting at 3 and stepping by 4 reads the alpha values only.
        for (size_t i = 3; i < picture.rgba.size(); i += 4) opaque += picture.rgba[i] > 128;
        EXPECT_GT(opaque, 32) << "not empty";
        // The four corner pixels, 0, 31, 992 and 1023, are turned into alpha offsets by the same
        // step of four bytes.
        for (int corner : {0, 31, 32 * 31, 32 * 32 - 1}) EXPECT_EQ(picture.rgba[size_t(corner) * 4 + 3], 0);
    }
    EXPECT_GT(count, 100);
}

TEST(EmojiPictures, AnEmojiIsPaintedInColourOverWhatCameBeforeAndKeepsTheRestClear)
{
    // A small, a middling and a large size, since one emoji picture has to serve all of them by
    // scaling.
    for (int size : {24, 96, 400}) {
        SCOPED_TRACE(size);
        // The picture is 20 pixels wider than the emoji, which leaves a border of 10 on every
        // side: size 24 gives a side of 44 with the emoji's centre at 22.
        const std::string art = R"({"width": )" + std::to_string(size + 20) + R"(, "height": )" + std::to_string(size + 20) +
                                R"(, "shapes": [{"emoji": "apple", "at": [)" + std::to_string(size / 2 + 10) + ", " +
                                std::to_string(size / 2 + 10) + R"(], "size": )" + std::to_string(size) + "}]}";
        auto picture = Decode(PaintArt(art, "apple.art.json"));
        const int side = size + 20;
        int opaque = 0, colourful = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                auto c = At(picture, x, y);
                opaque += Opaque(c);
                colourful += Opaque(c) && Colourful(c);
            }
        // A third of the square is a low bar for a round fruit: at size 24 it is 192 of 576
        // pixels.
        EXPECT_GT(opaque, size * size / 3) << "the apple fills much of its square";
        EXPECT_GT(colourful, opaque / 2) << "a red apple, not a grey shape";
        for (auto [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
            EXPECT_EQ(At(picture, x, y).a, 0) << "a clear corner";
        auto centre = At(picture, side / 2, side / 2);
        EXPECT_TRUE(Opaque(centre) && centre.r > centre.g && centre.r > centre.b) << "red at the centre";
    }

    // Over a background shape: the shape shows around it, the emoji on top.
    auto over = Decode(PaintArt(R"({"width": 100, "height": 100, "shapes": [
        {"rect": [0, 0, 100, 100], "color": "#2040FF"}, {"emoji": "apple", "at": [50, 50], "size": 80}]})", "tile"));
    // At size 80 about (50, 50) the apple's square covers 10 to 90, so (2, 2) must still be the
    // rectangle's own blue.
    EXPECT_EQ(At(over, 2, 2), engine::Color32(0x20, 0x40, 0xFF, 255));
    auto centre = At(over, 50, 55);
    EXPECT_GT(centre.r, centre.b) << "the apple covers the blue";
}

TEST(EmojiPictures, ATintReplacesTheHueAndKeepsTheShading)
{
    auto plain = Decode(PaintArt(R"({"width": 64, "height": 64, "shapes": [{"emoji": "balloon", "at": [32, 32], "size": 64}]})", "b"));
    auto blue = Decode(PaintArt(R"({"width": 64, "height": 64,
        "shapes": [{"emoji": "balloon", "at": [32, 32], "size": 64, "tint": "#2060FF"}]})", "b"));
    // One point on the balloon, read in both pictures. Equal alpha there shows that the tint
    // changes the colour and leaves the coverage alone.
    auto red = At(plain, 30, 26), tinted = At(blue, 30, 26);
    EXPECT_GT(red.r, red.b);
    EXPECT_GT(tinted.b, tinted.r);
    EXPECT_EQ(tinted.a, red.a) << "the outline stays";
    // Over the balloon's solid part (its clear edges no longer grey, so they count for nothing).
    std::set<int> shades;
    // Only solid pixels count, and the sum of the channels is put into steps of 24, so rounding by
    // a unit or two does not pass for shading. A flat fill would give a single step.
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 60; ++x)
            if (auto p = At(blue, x, y); p.a == 255) shades.insert((p.r + p.g + p.b) / 24);
    EXPECT_GT(shades.size(), 2u) << "shading, not a flat fill";
}

TEST(EmojiPictures, ASilhouetteKeepsTheShapeInOneColour)
{
    auto plain = Decode(PaintArt(R"({"width": 64, "height": 64, "shapes": [{"emoji": "apple", "at": [32, 32], "size": 64}]})", "a"));
    auto shape = Decode(PaintArt(R"({"width": 64, "height": 64,
        "shapes": [{"emoji": "apple", "at": [32, 32], "size": 64, "silhouette": "#201810C0"}]})", "a"));
    // Collects the distinct colours with their alpha, each packed into one number; the casts keep
    // the shift by 24 in unsigned arithmetic.
    std::set<uint32_t> inside;
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            auto p = At(plain, x, y), s = At(shape, x, y);
            // The plain apple's picture serves as the mask: where it is clear, the silhouette must
            // be clear too.
            if (p.a == 0) { EXPECT_EQ(s.a, 0) << "clear outside the outline at " << x << "," << y; }
            // Partly covered edge pixels are left out, as their alpha is the silhouette's scaled
            // by their coverage.
            if (p.a < 255) continue;
            ++covered;
            inside.insert(uint32_t(s.r) << 24 | uint32_t(s.g) << 16 | uint32_t(s.b) << 8 | s.a);
            EXPECT_NEAR(s.a, 0xC0, 2) << x << "," << y;
            // #201810 adds up to 32 + 24 + 16 = 72, under the limit of 96.
            EXPECT_LT(s.r + s.g + s.b, 3 * 0x20) << "dark at " << x << "," << y;
        }
    EXPECT_GT(covered, 64 * 64 / 4);
    EXPECT_EQ(inside.size(), 1u) << "one colour inside the outline, not the apple's shading";
}

TEST(EmojiPictures, TheSamePictureComesOutByteForByteTwice)
{
    const char* art = R"({"width": 90, "height": 70, "gradient": {"top": "#FFFFFF", "bottom": "#88CCFF"},
        "shapes": [{"emoji": "cat", "at": [30, 35], "size": 50}, {"emoji": "car", "at": [65, 40], "size": 33, "tint": "#00AA00"}]})";
    // Bytes are compared and not pixels, since a pack is expected to come out the same file for
    // file.
    EXPECT_EQ(PaintArt(art, "a"), PaintArt(art, "a"));
    EmojiFont fresh(EmojiFont::kDefaultPath);
    // The fresh font has drawn nothing before, while the shared one has served other pictures.
    // Equal results show that a drawing does not depend on what was drawn earlier.
    EXPECT_EQ(fresh.Draw("star", 77).rgba, EmojiFont::Shared().Draw("star", 77).rgba) << "a second font reads the same";
}

TEST(EmojiPictures, UnknownNamesAndBadElementsAreRefusedWithTheReason)
{
    // A plain try is used here because the text is looked at: it must name the file, the unknown
    // name and the names that would do.
    try {
        PaintArt(R"({"width": 10, "height": 10, "shapes": [{"emoji": "dragonfruit", "at": [5, 5], "size": 8}]})", "fruit.art.json");
        ADD_FAILURE() << "an unknown name was drawn";
    } catch (const std::runtime_error& e) {
        std::string why = e.what();
        EXPECT_NE(why.find("fruit.art.json"), std::string::npos) << why;
        EXPECT_NE(why.find("unknown emoji \"dragonfruit\""), std::string::npos) << why;
        EXPECT_NE(why.find("apple"), std::string::npos) << "the known names are listed: " << why;
    }
    // A number for a name, no place, a size of 0, and a tint that is not in hex.
    for (const char* bad : {R"({"emoji": 3, "at": [5, 5]})", R"({"emoji": "apple"})", R"({"emoji": "apple", "at": [5, 5], "size": 0})",
                            R"({"emoji": "apple", "at": [5, 5], "tint": "blue"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PaintArt(std::string(R"({"width": 10, "height": 10, "shapes": [)") + bad + "]}", "bad"), std::runtime_error);
    }
    // A font that cannot be opened is refused by the constructor, so there is no half-made font to
    // draw with.
    EXPECT_THROW(EmojiFont("/nonexistent/emoji.ttf"), std::runtime_error);
}

class PackResourcesTest : public engine::test::EngineTest {};

// Packs one tree three times with the same options, adding sources between the packs, so each step
// also runs over the output of the one before it.
TEST_F(PackResourcesTest, ResourcesArePackedInPlaceConverted)
{
    const fs::path content = dataDir / "content", server = dataDir / "server", resources = dataDir / "resources";
    // An empty list and an empty games folder: only the resources are under test.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games.json", R"({"games": []})"));
    fs::create_directories(content / "games");
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "intro" / "logo.art.json",
                                           R"({"width": 8, "height": 4, "gradient": {"top": "#FFFFFF", "bottom": "#000000"}})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "sfx" / "click.tone.json", R"({"seconds": 0.05})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "UI" / "Panel.prefab.json", R"({"objects": []})"));
    PackOptions options{content, server, resources};
    std::string error;
    ASSERT_TRUE(PackContent(options, error)) << error;
    // A source's double ending decides its conversion: .art.json becomes .png and .tone.json
    // becomes .wav, under the same folder and name. The prefab, which has no conversion, keeps its
    // name and its bytes.
    EXPECT_EQ(Decode(*engine::Files::Read(resources / "intro" / "logo.png"))->Width(), 8);
    // RIFF is the tag that a WAV file begins with.
    EXPECT_EQ(engine::Files::Read(resources / "sfx" / "click.wav")->substr(0, 4), "RIFF");
    EXPECT_EQ(*engine::Files::Read(resources / "UI" / "Panel.prefab.json"), R"({"objects": []})");
    EXPECT_TRUE(fs::exists(resources / "games.json"));

    EXPECT_FALSE(fs::exists(dataDir / "maker")) << "no maker folder, nothing packed for it";

    // The maker's documents keep their paths beside the server folder; their art becomes PNG.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "maker" / "pages" / "meta.json", R"({"Domain": "{{services}}"})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "maker" / "pages" / "pics" / "a.art.json",
                                           R"({"width": 6, "height": 3, "gradient": {"top": "#FFFFFF", "bottom": "#000000"}})"));
    ASSERT_TRUE(PackContent(options, error)) << error;
    EXPECT_EQ(*engine::Files::Read(dataDir / "maker" / "pages" / "meta.json"), R"({"Domain": "{{services}}"})");
    EXPECT_EQ(Decode(*engine::Files::Read(dataDir / "maker" / "pages" / "pics" / "a.png"))->Width(), 6);

    // Two sources of one packed file are refused, not one silently dropped.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "intro" / "logo.ppm", "P3 1 1 255 0 0 0"));
    EXPECT_FALSE(PackContent(options, error));
    EXPECT_NE(error.find("a second source"), std::string::npos) << error;
}

// Packs a tree whose games.json the test gives whole. The tree starts with an empty games folder,
// so a listed game has no content unless the test writes some.
class PackGamesListTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        content = dataDir / "src";
        server = dataDir / "server";
        resources = dataDir / "resources";
        fs::create_directories(content / "games");
    }
    // Writes `list` as games.json and packs. `warnings` holds what this pack alone wrote to
    // stderr; `error` is worth reading after a false result.
    bool Pack(const std::string& list)
    {
        EXPECT_TRUE(engine::Files::WriteAtomic(content / "games.json", list));
        ::testing::internal::CaptureStderr();
        // gtest allows one capture of stderr at a time, so the capture has to be ended before this
        // function returns.
        bool ok = PackContent(PackOptions{content, server, resources}, error);
        warnings = ::testing::internal::GetCapturedStderr();
        return ok;
    }
    fs::path content, server, resources;
    std::string error, warnings;
};

TEST_F(PackGamesListTest, GamesWithoutContentGetOneWarningAndAnIconEach)
{
    // The "cdn" of a game is a folder put before its mechanic's on the server: maze_2 goes to
    // v2/maze/maze_2, the others straight to their mechanic's folder.
    ASSERT_TRUE(Pack(R"({"games": [
        {"gameId": "maze_1", "mechanic": "maze", "cdn": ""},
        {"gameId": "maze_2", "mechanic": "maze", "cdn": "v2/"},
        {"gameId": "tap_1", "mechanic": "tap", "cdn": ""}]})")) << error;
    // The whole text is compared, so this also shows that three games make one line and not three.
    EXPECT_EQ(warnings, "content-pack: warning: 3 games of games.json have no content (generated icons only)\n");
    const auto first = engine::Files::Read(server / "maze" / "maze_1" / "maze_1.png");
    const auto second = engine::Files::Read(server / "v2" / "maze" / "maze_2" / "maze_2.png");
    const auto third = engine::Files::Read(server / "tap" / "tap_1" / "tap_1.png");
    ASSERT_TRUE(first && second && third);
    // There is no game-icons.json in this tree, so 128 is the size used when no table gives one.
    EXPECT_EQ(Decode(*first)->Width(), 128);
    EXPECT_NE(*first, *second);
    EXPECT_NE(*first, *third);
    EXPECT_TRUE(fs::exists(resources / "games.json"));
}

// A game's icon shows the thing its title names, else the thing its own art shows most, else
// one of its mechanic's: never a picture another game happened not to take. Two games about one
// thing both show it, each on a tile colour of its own.
TEST(GameIconsChoice, AnIconShowsWhatTheTitleNamesThenWhatTheArtShows)
{
    // A word mapped to a name shows that emoji; a word mapped to "" names nothing, so that "Pick"
    // and "letters" do not decide an icon by themselves.
    GameIcons icons(nlohmann::json::parse(R"({"tiles": ["#FFD54F", "#81D4FA"],
        "words": {"chameleon": "lizard", "pick": "", "letters": ""}, "mechanics": {"tap": ["star"]}})"), "t");
    // The chosen art has the tile as its first shape and the emoji as its second, and both lambdas
    // depend on that order.
    auto tileOf = [](const IconChoice& choice) { return nlohmann::json::parse(choice.art)["shapes"][0]["color"].get<std::string>(); };
    auto emojiOf = [](const IconChoice& choice) { return nlohmann::json::parse(choice.art)["shapes"][1]["emoji"].get<std::string>(); };
    // An empty `picture` marks a case where only the reason is checked.
    struct Case {
        const char* title;
        std::vector<OwnPicture> own;
        const char* picture;
        const char* reason;
    };
    // The order of the search shows in pairs: "Bake a pizza" has cheese in its art but takes the
    // title's pizza, and "Missing letters" finds nothing in its title, skips a name that is no
    // emoji and takes the cat. Plurals and possessives lead to the thing itself, as strawberries
    // to strawberry and "Dragon's" to dragon. "Spin" has neither title word nor art, so its
    // mechanic's list decides.
    const Case cases[] = {
        {"Pizza", {{"broccoli", "Textures/broccoli.art.json"}}, "pizza", "title: pizza"},
        {"Bake a pizza", {{"cheese", "Textures/cheese.art.json"}}, "pizza", "title: pizza"}, // a second pizza
        {"Chameleon catches bees", {{"bee", "Textures/bee.art.json"}}, "lizard", "title: chameleon"},
        {"Count the apples", {}, "apple", "title: apples"},
        {"Count the strawberries", {}, "strawberry", "title: strawberries"},
        {"Big and small boxes", {}, "", ""}, // no emoji of a box: see below
        {"Pick the apples", {}, "apple", "title: apples"},
        {"Dragon's keys", {}, "dragon", "title: dragon"},
        {"Missing letters", {{"not_an_emoji", "a.art.json"}, {"cat", "Textures/cat.art.json"}}, "cat", "art: Textures/cat.art.json"},
        {"Whack", {{"mouse", "Skeletons/mole.art.json"}}, "mouse", "art: Skeletons/mole.art.json"},
        {"Spin", {}, "star", "mechanic: tap"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // One chooser serves all the cases and remembers what it gave out, so the cases are not
        // independent. No page is passed, and then a picture may come again.
        const auto choice = icons.Choose("tap_" + std::to_string(++n), "tap", c.title, c.own);
        if (*c.picture == 0) {
            EXPECT_EQ(choice.reason, "mechanic: tap");
            continue;
        }
        EXPECT_EQ(choice.picture, c.picture);
        EXPECT_EQ(emojiOf(choice), c.picture);
        EXPECT_EQ(choice.reason, c.reason);
    }
    // The two pizzas differ by their tiles; a third comes round to a colour again.
    const auto third = icons.Choose("tap_20", "tap", "Pizza slices");
    EXPECT_EQ(third.picture, "pizza");
    EXPECT_NE(tileOf(icons.Choose("cooking_1", "cooking", "Cake")), "") << "any game gets a tile";
    EXPECT_EQ(icons.EmojiOfWord("letters"), "") << "a word mapped to nothing names no keycap";
    // An emoji whose own name is a plural is found as it stands and is not cut down to a singular
    // first.
    EXPECT_EQ(icons.EmojiOfWord("cherries"), "cherries");
    // Words come out in lower case and in order, the possessive "'s" is dropped and a hyphen parts
    // two words.
    EXPECT_EQ(TitleWords("Dragon's keys, Sun-moon"), (std::vector<std::string>{"dragon", "keys", "sun", "moon"}));
    // The table is checked when the chooser is made: a word must lead to a known emoji, and a key
    // must be a single word, since titles are looked up word by word.
    EXPECT_THROW(GameIcons(nlohmann::json::parse(R"({"words": {"pizza": "minotaur"}})"), "t"), std::runtime_error);
    EXPECT_THROW(GameIcons(nlohmann::json::parse(R"({"words": {"Two words": "pizza"}})"), "t"), std::runtime_error);
}

TEST(GameIconsChoice, TwoGamesOfOneThingShowItOnTilesOfTheirOwn)
{
    GameIcons icons(nlohmann::json::parse(R"({"tiles": ["#FFD54F", "#81D4FA"]})"), "t");
    auto tileOf = [](const IconChoice& choice) { return nlohmann::json::parse(choice.art)["shapes"][0]["color"].get<std::string>(); };
    // The two games have different mechanics, so the colours already used with a picture must be
    // kept for the whole list and not for each mechanic. They are chosen in this order, as the
    // second depends on the first.
    const auto first = icons.Choose("tap_pizza", "tap", "Bake a pizza"), second = icons.Choose("cooking_pizza", "cooking", "Make a pizza");
    EXPECT_EQ(first.picture, "pizza");
    EXPECT_EQ(second.picture, "pizza");
    EXPECT_NE(tileOf(first), tileOf(second));
    // Two tiles serve two pizzas; the third has to repeat one, which must not be an error.
    EXPECT_NO_THROW(icons.Choose("pizza_3", "cooking", "Pizza")) << "the colours run out: one comes again";
}

// Tiles of one page that differ only by their colour are not told apart: there a later game
// takes the next picture of its own (its title's other words, its art's other things, in
// that order) and the choice says how far it fell back and what it passed over.
TEST(GameIconsChoice, OnOnePageALaterGameTakesItsOwnNextPicture)
{
    GameIcons icons(nlohmann::json::parse(R"({"words": {"colours": "rainbow"}, "mechanics": {"sort": ["star", "balloon"]}})"), "t");
    const std::vector<OwnPicture> fish{{"fish", "Textures/fish0.art.json"}, {"tropical_fish", "Textures/fish1.art.json"}};
    // Marks a picture as taken on a page without choosing it, as happens for a game that brings
    // its own icon. The last case depends on this.
    icons.Shown("S2", "gift");
    struct Case {
        const char* page;
        const char* title;
        std::vector<OwnPicture> own;
        const char* picture;
        const char* reason;
        const char* fallback;
        std::vector<std::string> passedOver;
    };
    // Each row builds on the rows before it on the same page. On S2 the first game takes the fish
    // and the second the tropical fish, so the third has neither left and goes to the mechanic's
    // list. The fifth does the same and finds the star gone. Its title says fish twice, yet
    // `passedOver` has it once, and the star it skipped in the list is not recorded there.
    const Case cases[] = {
        {"S2", "Colour fish", fish, "fish", "title: fish", "", {}},
        {"S2", "Feed fish by colour", fish, "tropical_fish", "art: Textures/fish1.art.json", "also painted", {"fish"}},
        // Game 3 takes the list's picture of its number; game 5's is the same, shown: the next.
        {"S2", "Fish by colour", fish, "star", "mechanic: sort", "by number", {"fish", "tropical_fish"}},
        {"S3", "Big fish", fish, "fish", "title: fish", "", {}}, // another page
        {"S2", "Fish and more fish", fish, "balloon", "mechanic: sort", "by number", {"fish", "tropical_fish"}},
        {"", "Fish", fish, "fish", "title: fish", "", {}},       // no page: a second fish of its own colour
        {"S2", "Sort", fish, "fish", "", "", {}},                // see below: the page holds every picture
        {"S3", "Whack", {{"mouse", "Skeletons/mole.art.json"}, {"tree", "Textures/background.art.json"}}, "mouse",
         "art: Skeletons/mole.art.json", "most painted", {}},
        {"S3", "Whack again", {{"mouse", "Skeletons/mole.art.json"}, {"tree", "Textures/background.art.json"}}, "tree",
         "art: Textures/background.art.json", "also painted", {"mouse"}},
        // An own icon's picture counts as shown; the title's next word comes before the art.
        {"S2", "Gifts in colours", {{"not_an_emoji", "a.art.json"}, {"gift", "Textures/gift.art.json"}}, "rainbow",
         "title: colours", "", {"gift"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto choice = icons.Choose("sort_" + std::to_string(++n), "sort", c.title, c.own, c.page);
        // By the seventh game S2 holds both fish, the star and the balloon, so some picture must
        // come twice. Which one is left open; only the way it was chosen is checked.
        if (*c.reason == 0) {
            EXPECT_EQ(choice.fallback, "by number") << "with every own and listed picture taken, the number picks";
            continue;
        }
        EXPECT_EQ(choice.picture, c.picture);
        EXPECT_EQ(nlohmann::json::parse(choice.art)["shapes"][1]["emoji"], c.picture);
        EXPECT_EQ(choice.reason, c.reason);
        EXPECT_EQ(choice.fallback, c.fallback);
        EXPECT_EQ(choice.passedOver, c.passedOver);
    }
}

// Follows generated icons through whole packs: their looks, the same bytes on a second pack, the
// record of the choices, and what happens when the table has too few pictures or an unknown one.
TEST_F(PackGamesListTest, IconsAreTheMechanicsEmojiOverARoundedTileEachOneOfItsKindTheSameOnEveryPack)
{
    // Two emoji on two tile colours give the mazes four different icons for three games. The
    // mechanic tap has no entry, so that tap_1 comes to "default".
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "game-icons.json", R"({"size": 64, "tiles": ["#FFD54F", "#81D4FA"],
        "default": ["star"], "mechanics": {"maze": ["mouse", "cheese"]}})"));
    const std::string list = R"({"games": [
        {"gameId": "maze_1", "mechanic": "maze", "cdn": ""},
        {"gameId": "maze_2", "mechanic": "maze", "cdn": ""},
        {"gameId": "maze_3", "mechanic": "maze", "cdn": ""},
        {"gameId": "tap_1", "mechanic": "tap", "cdn": ""}]})";
    ASSERT_TRUE(Pack(list)) << error;
    auto icon = [&](const char* mechanic, const char* id) {
        auto bytes = engine::Files::Read(server / mechanic / id / (std::string(id) + ".png"));
        EXPECT_TRUE(bytes) << id;
        return bytes.value_or("");
    };
    const std::string first = icon("maze", "maze_1"), second = icon("maze", "maze_2"), third = icon("maze", "maze_3");
    EXPECT_NE(first, second);
    // With two emoji, the third maze comes back to one already used; the tile's colour is what
    // keeps the two icons apart.
    EXPECT_NE(first, third) << "another tile colour, the same emoji";
    auto picture = Decode(first);
    ASSERT_EQ(picture->Width(), 64);
    EXPECT_EQ(At(picture, 0, 0).a, 0) << "the tile's corner is rounded off";
    // Column 4 at half height lies on the tile but outside the emoji, so its colour must be one of
    // the table's two.
    auto tile = At(picture, 4, 32);
    EXPECT_TRUE(tile.a == 255 && (tile == engine::Color32(0xFF, 0xD5, 0x4F) || tile == engine::Color32(0x81, 0xD4, 0xFA)));
    // Of the 40 by 40 pixels in the middle, 1600 in all, more than 500 must differ from the tile.
    int unlike = 0;
    for (int y = 12; y < 52; ++y)
        for (int x = 12; x < 52; ++x) unlike += At(picture, x, y) != tile;
    EXPECT_GT(unlike, 500) << "an emoji on the tile";
    EXPECT_EQ(Decode(icon("tap", "tap_1"))->Width(), 64) << "a mechanic without emoji of its own gets the default";

    // Packing again writes the same bytes, icons and bundles alike.
    auto everything = [&] {
        // Keyed by path, so the comparison also catches a file that was added or has gone, not
        // only changed bytes.
        std::map<std::string, std::string> files;
        for (auto& entry : fs::recursive_directory_iterator(server))
            if (entry.is_regular_file()) files[entry.path().string()] = *engine::Files::Read(entry.path());
        return files;
    };
    auto before = everything();
    ASSERT_TRUE(Pack(list)) << error;
    EXPECT_EQ(everything(), before);

    // Every choice is recorded with its reason: these games have neither a title that names a
    // picture nor art of their own.
    const auto record = nlohmann::json::parse(*engine::Files::Read(dataDir / "icon-choices.json"))["icons"];
    EXPECT_EQ(record["maze_1"]["reason"], "mechanic: maze");
    EXPECT_EQ(record["tap_1"]["reason"], "default");
    EXPECT_EQ(record["tap_1"]["picture"], "star");

    // One emoji on two tiles makes two icons: a third game shows it again rather than fail.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "game-icons.json", R"({"tiles": ["#FFD54F", "#81D4FA"],
        "mechanics": {"maze": ["mouse"]}})"));
    ASSERT_TRUE(Pack(list)) << error;
    const std::string again = icon("maze", "maze_3");
    // One emoji on two colours makes only two icons for three mazes, so the third has to equal one
    // of the others.
    EXPECT_TRUE(again == icon("maze", "maze_1") || again == icon("maze", "maze_2"));

    // The table is checked when packing, and the refusal names the table's file, since the unknown
    // name stands there and not in any game.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "game-icons.json", R"({"mechanics": {"maze": ["minotaur"]}})"));
    EXPECT_FALSE(Pack(list));
    EXPECT_NE(error.find("game-icons.json"), std::string::npos) << error;
    EXPECT_NE(error.find("unknown emoji \"minotaur\""), std::string::npos) << error;
}

TEST_F(PackGamesListTest, AGamesOwnIconMayBePaintedArt)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "maze_1" / "icon.art.json",
        R"({"width": 48, "height": 48, "shapes": [{"emoji": "mouse", "at": [24, 24], "size": 48}]})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "maze_1" / "game.json",
        R"({"gameId": "maze_1", "mechanic": "maze", "cdn": "", "icon": "icon.art.json", "bundles": []})"));
    ASSERT_TRUE(Pack(R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": ""}]})")) << error;
    auto icon = engine::Files::Read(server / "maze" / "maze_1" / "maze_1.png");
    ASSERT_TRUE(icon);
    // A game's own square icon keeps its size of 48 and is not brought to the size of the
    // generated ones.
    EXPECT_EQ(Decode(*icon)->Width(), 48);
    const auto record = nlohmann::json::parse(*engine::Files::Read(dataDir / "icon-choices.json"))["icons"];
    EXPECT_EQ(record["maze_1"]["reason"], "icon: icon.art.json");
}

// The tile is square: an icon of another shape (a letter card) keeps its shape, centred between
// clear bands, instead of being stretched.
TEST_F(PackGamesListTest, AnIconOfAnotherShapeIsLetterboxedIntoTheSquare)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "spelling_1" / "card.art.json",
        R"({"width": 40, "height": 60, "shapes": [{"rect": [0, 0, 40, 60], "color": "#7B4FD8"}]})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "spelling_1" / "game.json",
        R"({"gameId": "spelling_1", "mechanic": "spelling", "cdn": "", "icon": "card.art.json", "bundles": []})"));
    ASSERT_TRUE(Pack(R"({"games": [{"gameId": "spelling_1", "mechanic": "spelling", "cdn": ""}]})")) << error;
    auto icon = Decode(*engine::Files::Read(server / "spelling" / "spelling_1" / "spelling_1.png"));
    // The square takes the longer side, 60. The card's 40 columns are centred, leaving (60 - 40) /
    // 2 = 10 clear on each side, so the card runs from column 10 to column 49; the probes below
    // are those two columns and one inside each band.
    ASSERT_EQ(icon->Width(), 60);
    ASSERT_EQ(icon->Height(), 60);
    const engine::Color32 card(0x7B, 0x4F, 0xD8);
    for (int y : {0, 30, 59}) {
        EXPECT_EQ(At(icon, 4, y).a, 0) << "a clear band on the left";
        EXPECT_EQ(At(icon, 55, y).a, 0) << "and on the right";
        EXPECT_EQ(At(icon, 10, y), card) << "the card, its whole height";
        EXPECT_EQ(At(icon, 49, y), card);
    }
}

// fake_1 has content and maze_2 has none, so maze_2 must get fake_1's bundles under its own
// folder, with a catalog and an icon of its own.
TEST_F(PackGamesListTest, WithAPlaceholderNamedEveryGameWithoutContentCarriesItsBundles)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "fake_1" / "Main.kern", R"({"objects": []})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "fake_1" / "game.json", R"({"gameId": "fake_1",
        "mechanic": "fakes", "cdn": "", "bundles": [{"name": "fake_1_scenes_all.bundle",
        "entries": [{"file": "Main.kern", "address": "Fakes/Main.kern", "type": "Scene"}]}]})"));
    ASSERT_TRUE(Pack(R"({"placeholderContent": "fake_1", "games": [
        {"gameId": "fake_1", "mechanic": "fakes", "cdn": ""},
        {"gameId": "maze_2", "mechanic": "maze", "cdn": "v2/"}]})")) << error;
    EXPECT_EQ(warnings, "") << "every game has content";
    const fs::path own = server / "v2" / "maze" / "maze_2" / "Android";
    EXPECT_EQ(engine::Files::Read(own / "fake_1_scenes_all.bundle"),
              engine::Files::Read(server / "fakes" / "fake_1" / "Android" / "fake_1_scenes_all.bundle"));
    // The catalog is named after maze_2 and carries its id, while the key inside is still the
    // placeholder's address, because the bundle is the placeholder's own.
    auto catalog = engine::Files::Read(own / "maze_2.json");
    ASSERT_TRUE(catalog);
    auto json = nlohmann::json::parse(*catalog);
    EXPECT_EQ(json["m_LocatorId"], "maze_2");
    EXPECT_EQ(json["m_Keys"][0]["key"], "Fakes/Main.kern");
    EXPECT_TRUE(fs::exists(own / "maze_2.hash"));
    // Each game is written for both platforms, so the placeholder's content has to appear under
    // both.
    EXPECT_TRUE(fs::exists(server / "v2" / "maze" / "maze_2" / "StandaloneLinux64" / "maze_2.json"));
    EXPECT_TRUE(fs::exists(server / "v2" / "maze" / "maze_2" / "maze_2.png")) << "its own generated icon";

    // A placeholder must have content to lend; a game that is only listed is refused for the part.
    EXPECT_FALSE(Pack(R"({"placeholderContent": "tap_1", "games": [{"gameId": "tap_1", "mechanic": "tap", "cdn": ""}]})"));
    EXPECT_NE(error.find("has no content folder"), std::string::npos) << error;
}

// The packer's output is rebuilt from its sources, so nothing is forced to the disk; a bundle's
// bytes are written once and every other copy (the other platform's, the placeholder's under
// another game) is the same file. Packing again over the output replaces it whole.
TEST_F(PackGamesListTest, BundlesAreWrittenOnceAndNothingIsForcedToTheDisk)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "fake_1" / "Main.kern", R"({"objects": []})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "fake_1" / "game.json", R"({"gameId": "fake_1",
        "mechanic": "fakes", "cdn": "", "bundles": [{"name": "fake_1_scenes_all.bundle",
        "entries": [{"file": "Main.kern", "address": "Fakes/Main.kern", "type": "Scene"}]}]})"));
    const std::string list = R"({"placeholderContent": "fake_1", "games": [
        {"gameId": "fake_1", "mechanic": "fakes", "cdn": ""},
        {"gameId": "maze_2", "mechanic": "maze", "cdn": "v2/"}]})";
    // The second pass packs over the first one's output, where the shared files already exist and
    // must be replaced.
    for (int pass = 0; pass < 2; ++pass) {
        int syncs = 0;
        // Starts from the system's operations and changes only fsync, which is counted and then
        // still carried out, so the pack works on real files.
        engine::Files::Operations counted = engine::Files::SystemOperations();
        counted.fsync = [&syncs](int fd) {
            ++syncs;
            return ::fsync(fd);
        };
        // Written before the counting operations are in place, so that a sync by the test's own
        // write is not taken for the packer's.
        ASSERT_TRUE(engine::Files::WriteAtomic(content / "games.json", list));
        {
            // The replacement lasts for this block only. `counted` and `syncs` are declared
            // outside it because the scope uses them until it ends.
            engine::Files::ScopedOperations scope(counted);
            ASSERT_TRUE(PackContent(PackOptions{content, server, resources}, error)) << error;
        }
        EXPECT_EQ(syncs, 0) << "pass " << pass;
        const fs::path first = server / "fakes" / "fake_1" / "Android" / "fake_1_scenes_all.bundle";
        const auto bytes = engine::Files::Read(first);
        ASSERT_TRUE(bytes && !bytes->empty());
        for (const fs::path& copy : {server / "fakes" / "fake_1" / "StandaloneLinux64" / "fake_1_scenes_all.bundle",
                                     server / "v2" / "maze" / "maze_2" / "Android" / "fake_1_scenes_all.bundle",
                                     server / "v2" / "maze" / "maze_2" / "StandaloneLinux64" / "fake_1_scenes_all.bundle"}) {
            // equivalent() asks whether two paths lead to one file on the disk; equal bytes alone
            // would also be true of separate copies.
            EXPECT_TRUE(fs::equivalent(first, copy)) << copy;
            EXPECT_EQ(engine::Files::Read(copy), bytes) << copy;
        }
        // A path with ".link" in it would be a leftover of putting the shared files in place, so
        // the finished output must hold none.
        for (auto& entry : fs::recursive_directory_iterator(server))
            EXPECT_EQ(entry.path().string().find(".link"), std::string::npos) << "left behind: " << entry.path();
    }
}

TEST_F(PackGamesListTest, RefusesIdsThatLookupsCannotFindAndFoldersThatLeaveTheServer)
{
    // In turn: a capital letter in the id, a folder without its closing slash, a folder that
    // climbs out of the server's, a slash inside the id, and no "cdn" at all. An empty "cdn" is
    // accepted elsewhere in these tests, but leaving it out is not the same.
    for (const char* bad : {R"({"gameId": "Maze_1", "mechanic": "maze", "cdn": ""})",
                            R"({"gameId": "maze_1", "mechanic": "maze", "cdn": "v2"})",
                            R"({"gameId": "maze_1", "mechanic": "maze", "cdn": "../"})",
                            R"({"gameId": "maze/1", "mechanic": "maze", "cdn": ""})",
                            R"({"gameId": "maze_1", "mechanic": "maze"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Pack(std::string(R"({"games": [)") + bad + "]}"));
    }
    EXPECT_FALSE(Pack(R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": ""},
                                    {"gameId": "maze_1", "mechanic": "maze", "cdn": ""}]})"));
    EXPECT_NE(error.find("listed twice"), std::string::npos) << error;
}

TEST_F(PackGamesListTest, AGameListedUnderAnotherFolderThanItsContentIsRefused)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "maze_1" / "game.json",
                                           R"({"gameId": "maze_1", "mechanic": "maze", "cdn": "", "bundles": []})"));
    // The list and the folder agree here, which shows that the refusal below comes from the
    // changed "cdn" alone.
    EXPECT_TRUE(Pack(R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": ""}]})")) << error;
    EXPECT_EQ(warnings, "") << "it has content";
    EXPECT_TRUE(fs::exists(server / "maze" / "maze_1" / "maze_1.png")) << "a generated icon: it has none of its own";
    // The list now says v2/ while game.json still says "". Taking either one would leave the game
    // where the other does not look.
    EXPECT_FALSE(Pack(R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": "v2/"}]})"));
    EXPECT_NE(error.find("its content folder says"), std::string::npos) << error;
}

// A game's stage picture that does not say where its ground begins and where its things belong
// fails the pack with a line naming it and the thing; said, it packs.
// The game maze_1 of one bundle: its scene and `entries` (further entries, each led by a comma).
bool WriteMazeGame(const fs::path& dir, const std::string& entries)
{
    // Both files must be written for a true result. `entries` is spliced in right after the
    // scene's entry, inside the bundle's array.
    return engine::Files::WriteAtomic(dir / "Main.kern", R"({"objects": []})") &&
           engine::Files::WriteAtomic(dir / "game.json", R"({"gameId": "maze_1", "mechanic": "maze", "cdn": "",
        "bundles": [{"name": "maze_1_all.bundle", "entries": [
        {"file": "Main.kern", "address": "Maze/maze_1/Main.kern", "type": "Scene"})" + entries + "]}]}");
}

TEST_F(PackGamesListTest, AStageThatSaysNotWhereItsThingsBelongFailsThePackNamingIt)
{
    const fs::path dir = content / "games" / "maze_1";
    ASSERT_TRUE(WriteMazeGame(dir, R"(, {"file": "stage.art.json", "address": "Maze/maze_1/stage.png", "type": "Texture2D"})"));
    const std::string list = R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": ""}]})";
    // Builds the stage from pieces of JSON. `ground` and `on` stand before other fields, so they
    // must end with a comma; `land` follows a finished shape, so it must begin with one.
    const auto stage = [&](const std::string& ground, const std::string& on, const std::string& land = "") {
        return engine::Files::WriteAtomic(dir / "stage.art.json", R"({"width": 48, "height": 27, )" + ground +
                                                                      R"("gradient": {"top": "#FFFFFF", "bottom": "#88CCFF"},
            "shapes": [{"emoji": "cloud", )" + on + R"("at": [24, 10], "size": 6})" + land + "]}");
    };
    // Neither the ground nor the cloud's place is said. Both complaints are looked for in one
    // error text, so the first must not hide the second.
    ASSERT_TRUE(stage("", ""));
    EXPECT_FALSE(Pack(list));
    EXPECT_NE(error.find("stage.art.json says not where its ground begins"), std::string::npos) << error;
    EXPECT_NE(error.find("stage.art.json: shape 0 (emoji cloud) says not where it belongs"), std::string::npos) << error;
    // A ground line with nothing painted under it: the sky's gradient runs on to the foot.
    ASSERT_TRUE(stage(R"("ground": 20, )", R"("on": "sky", )"));
    EXPECT_FALSE(Pack(list));
    EXPECT_NE(error.find("stage.art.json says its ground begins at 20, but paints no ground at (0.5,21.5)"), std::string::npos) << error;
    // A number where the emoji's name goes: the refusal names the picture and the shape.
    ASSERT_TRUE(stage(R"("ground": 20, )", R"("on": "sky", )", R"(, {"emoji": 7, "at": [10, 24], "size": 4})"));
    EXPECT_FALSE(Pack(list));
    EXPECT_NE(error.find("stage.art.json: shape 1: \"emoji\" must be a name such as \"apple\", not 7"), std::string::npos) << error;
    // The rectangle starts at the ground line, 20, and is 7 high, which reaches the foot of the 27
    // pixel picture across its whole width.
    ASSERT_TRUE(stage(R"("ground": 20, )", R"("on": "sky", )", R"(, {"rect": [0, 20, 48, 7], "color": "#8BC34A"})"));
    EXPECT_TRUE(Pack(list)) << error;
}

// A picture with a ground of its own (a finished picture) holds its things to it: a sun below its
// ground line fails the pack naming the picture and the sun; in its sky, it packs.
TEST_F(PackGamesListTest, APictureWithASunBelowItsOwnGroundLineFailsThePackNamingIt)
{
    const fs::path dir = content / "games" / "maze_1";
    ASSERT_TRUE(WriteMazeGame(dir, R"(, {"file": "Textures/final.art.json", "address": "Maze/maze_1/final.png", "type": "Texture2D"})"));
    const std::string list = R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": ""}]})";
    // The ground line is at 40, with blue above it and green below, so the picture itself is in
    // order; only the sun's height varies. The sun has no "on", so it must be known as a thing of
    // the sky by its name.
    const auto picture = [&](int sunY) {
        return engine::Files::WriteAtomic(dir / "Textures" / "final.art.json", R"({"width": 64, "height": 64, "ground": 40, "shapes": [
            {"rect": [0, 0, 64, 40], "color": "#B3E5FC"}, {"rect": [0, 40, 64, 24], "color": "#8BC34A"},
            {"emoji": "sun", "at": [32, )" + std::to_string(sunY) + R"(], "size": 16}]})");
    };
    // With a size of 16, the sun at 52 covers about 44 to 60, all of it below the line at 40; at
    // 16 it covers 8 to 24 and is clear of the ground.
    ASSERT_TRUE(picture(52));
    EXPECT_FALSE(Pack(list));
    EXPECT_NE(error.find("final.art.json: shape 2 (emoji sun) is a thing of the sky, but ends at y "), std::string::npos) << error;
    EXPECT_NE(error.find("on the picture's ground (its line at 40): lay it in its sky"), std::string::npos) << error;
    ASSERT_TRUE(picture(16));
    EXPECT_TRUE(Pack(list)) << error;
}

// A skeleton whose picture stands on its shadow (the emoji owl) marked as being in the sky fails
// the pack naming it; marked on the ground, it packs.
TEST_F(PackGamesListTest, ASkeletonDrawnStandingOnItsShadowMarkedInTheSkyFailsThePack)
{
    const fs::path dir = content / "games" / "maze_1";
    // The picture, the atlas and the skeleton go into one bundle. The atlas leads from the
    // skeleton to the picture through the texture's path, and its one region covers the whole 64
    // by 64 picture.
    ASSERT_TRUE(WriteMazeGame(dir, R"(,
        {"file": "Textures/host.art.json", "address": "maze_1/Textures/host.png", "type": "Texture2D"},
        {"file": "Skeletons/host.atlas.json", "address": "maze_1/Skeletons/host.atlas.json", "type": "TextAsset"},
        {"file": "Skeletons/host.json", "address": "maze_1/Skeletons/host.json", "type": "SkeletonData"})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(dir / "Textures" / "host.art.json",
                                           R"({"width": 64, "height": 64, "shapes": [{"emoji": "owl", "at": [32, 32], "size": 60}]})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(dir / "Skeletons" / "host.atlas.json",
                                           R"({"texture": "/maze_1/Textures/host.png", "regions": {"host": [0, 0, 64, 64]}})"));
    const std::string list = R"({"games": [{"gameId": "maze_1", "mechanic": "maze", "cdn": ""}]})";
    // Only the "on" mark changes between the two packs, so the picture and the skeleton's bones
    // play no part in the different results.
    const auto host = [&](const char* on) {
        return engine::Files::WriteAtomic(dir / "Skeletons" / "host.json", std::string(R"({"on": ")") + on + R"(", "bones": [{"name": "root"}]})");
    };
    ASSERT_TRUE(host("sky"));
    EXPECT_FALSE(Pack(list));
    EXPECT_NE(error.find("host.json: host is drawn standing on its shadow, but says it is in the sky"), std::string::npos) << error;
    ASSERT_TRUE(host("ground"));
    EXPECT_TRUE(Pack(list)) << error;
}

// The main catalog ships with the app's own content, while the bundle it speaks of is on the
// server, so the two are looked for in different places.
TEST_F(PackGamesListTest, TheMainCatalogGoesToTheStreamingAssetsAndItsBundlesToTheServer)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "main" / "Room.kern", R"({"objects": [{"name": "Room"}]})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "main" / "catalog.json", R"({"folder": "learning_path", "bundles": [
        {"name": "room_1.bundle", "entries": [{"file": "Room.kern", "address": "Rooms/Room_1.kern", "type": "Scene"}]}]})"));
    // No games are listed: the main content is packed by itself.
    ASSERT_TRUE(Pack(R"({"games": []})")) << error;
    EXPECT_TRUE(fs::exists(server / "learning_path" / "Android" / "room_1.bundle"));
    auto catalog = engine::Files::Read(dataDir / "content" / "aa" / "catalog.json");
    ASSERT_TRUE(catalog) << "\"content\" beside the resources";
    auto json = nlohmann::json::parse(*catalog);
    EXPECT_EQ(json["m_LocatorId"], "AssetDeliveryMainContentCatalog");
    // The bundle's place is the base-address marker followed by the path it has under the server
    // folder. The marker has to stay in the text as it is, since the packer does not fill it in.
    EXPECT_EQ(json["m_InternalIds"][0], "{PelloMi.FetchablesWrapper.BASE_URL}/learning_path/Android/room_1.bundle");
}

// Every index once, whatever the threads; a failure reads as the lowest failing index would
// have it on one thread, which starts no index after it.
TEST(Parallel, EveryIndexRunsOnceAndTheLowestFailureIsTheOneReported)
{
    // One thread, a few, and more than many machines have cores.
    for (unsigned threads : {1u, 3u, 16u}) {
        SCOPED_TRACE(threads);
        // One counter for each index, atomic because several threads write into the vector at
        // once. An atomic cannot be copied, so the vector gets its full size here and is not
        // grown.
        std::vector<std::atomic<int>> runs(500);
        ParallelFor(runs.size(), threads, [&](size_t i) { ++runs[i]; });
        EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const std::atomic<int>& n) { return n == 1; }));

        std::atomic<size_t> started{0};
        try {
            ParallelFor(400, threads, [&](size_t i) {
                ++started;
                // Three indices fail. On several threads 250 or 399 may fail first in time, yet
                // 120 must be the one reported, so a failing pack gives the same message on every
                // machine.
                if (i == 250 || i == 120 || i == 399) throw std::runtime_error("index " + std::to_string(i));
            });
            ADD_FAILURE() << "no failure came back";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "index 120");
        }
        // On one thread the work stops at the failure (on more, others may be past it by then).
        if (threads == 1) {
            // Indices 0 to 120 were started, which makes 121.
            EXPECT_EQ(started.load(), 121u) << "the work stopped after the failure";
        }
    }
    EXPECT_GE(CoresAvailable(), 1u);
    // With no indices the work must not be called, whatever the number of threads.
    ParallelFor(0, 4, [](size_t) { ADD_FAILURE() << "nothing to run"; });
}

// Takers wait until the bytes held by others leave room for theirs; one taker alone gets any
// share, so nothing waits for ever.
TEST(Parallel, AMemoryBudgetHoldsNoMoreThanItsBytesButLetsOneLargeTakerIn)
{
    MemoryBudget budget(100);
    std::atomic<size_t> most{0};
    std::atomic<size_t> held{0};
    ParallelFor(64, 8, [&](size_t i) {
        // Shares of 10 to 50 bytes on eight threads. Together they can ask for far more than 100,
        // so some takers really have to wait.
        const size_t bytes = 10 + (i % 5) * 10;
        auto hold = budget.Take(bytes);
        const size_t now = held += bytes;
        // Raises `most` to `now` if that is larger. A failed exchange loads the current value into
        // `seen`, and the loop ends once another thread has stored one at least as large.
        for (size_t seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        std::this_thread::yield();
        // Taken off the test's own count before `hold` gives its bytes back at the end of the
        // lambda. The other way round, another taker could get in first and the count would pass
        // 100 though the budget had not.
        held -= bytes;
    });
    EXPECT_LE(most.load(), 100u);
    EXPECT_EQ(budget.Held(), 0u);
    {
        // 500 is more than the whole budget, but nothing else is held, so the taker is let in.
        // Waiting for that much room would have no end.
        auto large = budget.Take(500);
        EXPECT_EQ(budget.Held(), 500u);
    }
    EXPECT_EQ(budget.Held(), 0u);
}

// Packed on one thread or on many, the output is the same bytes: games with pictures to paint,
// bundles, icons chosen in the list's order, the resources.
TEST_F(PackGamesListTest, OneThreadOrManyPackTheSameBytes)
{
    // Six games with a scene and a picture each. The number goes into the gradient's colour and
    // the emoji's size, so the pictures differ and a mix-up between threads would show in the
    // bytes. 10 * n has to stay at two digits, as in #0010FF to #0060FF, for the colour to be
    // valid.
    for (int n = 1; n <= 6; ++n) {
        const std::string id = "maze_" + std::to_string(n);
        const fs::path dir = content / "games" / id;
        ASSERT_TRUE(engine::Files::WriteAtomic(dir / "Main.kern", R"({"objects": []})"));
        // The wall says that it has no ground and that the mouse is on the wall, since a picture
        // that leaves these unsaid can be refused.
        ASSERT_TRUE(engine::Files::WriteAtomic(dir / "wall.art.json", R"({"width": 40, "height": 30, "ground": "none",
            "gradient": {"top": "#FFFFFF", "bottom": "#00)" + std::to_string(10 * n) + R"(FF"},
            "shapes": [{"emoji": "mouse", "on": "wall", "at": [20, 15], "size": )" + std::to_string(10 + n) + "}]}"));
        ASSERT_TRUE(engine::Files::WriteAtomic(dir / "game.json", R"({"gameId": ")" + id + R"(", "mechanic": "maze",
            "cdn": "", "bundles": [{"name": ")" + id + R"(_scenes_all.bundle", "entries": [
            {"file": "Main.kern", "address": "Maze/)" + id + R"(/Main.kern", "type": "Scene"},
            {"file": "wall.art.json", "address": "Maze/)" + id + R"(/wall.png", "type": "Texture2D"}]}]})"));
    }
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "pages" / ("page_" + std::to_string(n) + ".art.json"),
            R"({"width": 24, "height": 16, "shapes": [{"emoji": "star", "at": [12, 8], "size": )" + std::to_string(8 + n) + "}]}"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "game-icons.json",
                                           R"({"mechanics": {"tap": ["apple", "pear", "cat"], "maze": ["mouse", "cheese"]}})"));
    std::string list = R"({"games": [)";
    // Twelve tap games share three emoji, so which icon each one gets depends on the order of
    // choosing. This is what would differ first if the choice were made on several threads.
    for (int n = 1; n <= 12; ++n)
        list += std::string(n > 1 ? "," : "") + R"({"gameId": "tap_)" + std::to_string(n) + R"(", "mechanic": "tap", "cdn": ""})";
    list += "]}";
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games.json", list));

    // Each run packs into a folder of its own under dataDir, from the same sources, so neither
    // sees the other's output.
    auto packOn = [&](unsigned threads, const std::string& name) {
        PackOptions options{content, dataDir / name / "server", dataDir / name / "resources"};
        options.threads = threads;
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(PackContent(options, error)) << error;
        ::testing::internal::GetCapturedStderr();
        std::map<std::string, std::string> files;
        // The keys are relative to the run's own folder, or the two maps would differ in every
        // path. Everything beside the server and resources folders is gathered as well, the record
        // of the icon choices among it.
        for (auto& entry : fs::recursive_directory_iterator(dataDir / name))
            if (entry.is_regular_file()) files[fs::relative(entry.path(), dataDir / name).string()] = *engine::Files::Read(entry.path());
        return files;
    };
    const auto one = packOn(1, "one");
    // Guards against two runs that agree because both wrote next to nothing.
    EXPECT_GT(one.size(), 40u);
    EXPECT_EQ(packOn(8, "many"), one);
}

} // namespace
} // namespace velmora::tools
