// The check every shot of a sample passes beside the pieces check: a thing of the ground stands on
// the ground or on a surface, a thing of the sky stays above the ground line, and a control lies
// inside the panel that holds it. Played here on the frames the check was made for, as they were
// drawn before their content was mended, and as they are now.
#include "content/tests/SampleFixture.h"

#include "engine/testing/SceneParts.h"
#include "engine/ui/Button.h"

#include <gtest/gtest-spi.h>

namespace Velmora::Cli::test {
namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// A rect from its left, bottom, right and top on the 1920 x 1080 screen (from the bottom left).
engine::RectInt Box(int left, int bottom, int right, int top) { return {left, bottom, right - left, top - bottom}; }

// The green strip the sorting games lay between their targets (1700 x 300 at (0,-300)): its top
// is where their ground begins.
const GroundOnScreen kStrip{"the ground Canvas/Ground", 110, 1810, 390};
// The snow field of the sled's first stop (1800 x 200 at (0,-40) in its stop, ten pixels up).
const GroundOnScreen kSnow{"the ground Canvas/Stops/Stop1/Field1", 60, 1860, 440};
// The grass of the dragon's road (its sky picture's ground at 225 of 270).
const GroundOnScreen kGrass{"the stage Canvas/Sky (Textures/sky.art.json)", 0, 1920, 180};
// A table the stage lays (a surface), its top 500 px up, over a ground line at 300.
const GroundOnScreen kField{"the stage Canvas/Background (Textures/background.art.json)", 0, 1920, 300};
const GroundOnScreen kTable{"the stage's shape 3 of Textures/background.art.json", 600, 1000, 500, true, 460};
// The professions' round picture (1100 x 620) sliding in from the left, 24 px a frame, its
// ground line at 540, and laid still.
const GroundOnScreen kSlidingPicture{"the stage Canvas/SceneContent/RoundPicture (Textures/scene_farmer.art.json)", 192, 1292, 540,
                                     false, 0, std::nullopt, {24, 0}};
const GroundOnScreen kStillPicture{"the stage Canvas/SceneContent/RoundPicture (Textures/scene_farmer.art.json)", 192, 1292, 540};

TEST(ThingsInTheirPlacesTest, AThingOutOfItsPlaceIsToldByFrameThingAndWhatIsWrong)
{
    struct Case {
        const char* frame;
        std::vector<GroundOnScreen> grounds;
        PlacedOnScreen thing;
        const char* told; // "" when it is in its place
    };
    const Case cases[] = {
        // The sun lying on the ground strip between the targets, as the three games drew it.
        {"sort_by_type_pieces-midway.png", {kStrip}, {"Canvas/Sun", Box(879, 209, 1041, 371), true},
         "sort_by_type_pieces-midway.png: Canvas/Sun at (879,209 162x162) belongs in the sky but reaches down to y 209, 181 px "
         "below the ground Canvas/Ground's ground line at y 390"},
        {"sort_by_type_pieces-midway.png", {kStrip}, {"Canvas/Sun", Box(1600, 800, 1762, 962), true}, ""},
        // A sky thing beside the strip's end has no ground under it.
        {"shot.png", {kStrip}, {"Canvas/Cloud", Box(1830, 200, 1910, 280), true}, ""},
        // The fir standing in the sky above the snow field.
        {"quest_sled-loaded.png", {kSnow}, {"Canvas/Stops/Stop1/Scenery1", Box(119, 501, 321, 703), false},
         "quest_sled-loaded.png: Canvas/Stops/Stop1/Scenery1 at (119,501 202x202) stands on the ground but ends at y 501, "
         "61 px above the ground Canvas/Stops/Stop1/Field1's ground line at y 440: sky under it"},
        {"quest_sled-loaded.png", {kSnow}, {"Canvas/Stops/Stop1/Scenery1", Box(119, 420, 321, 622), false}, ""},
        // The target's pole ending above the grass.
        {"quest_dragon_238-cannon.png", {kGrass}, {"Canvas/Column/Pole", Box(1414, 320, 1466, 880), false},
         "Canvas/Column/Pole at (1414,320 52x560) stands on the ground but ends at y 320, 140 px above"},
        // A pot on the table, a pot beside it at the table's height, a pot on the field.
        {"shot.png", {kField, kTable}, {"Canvas/Pot", Box(700, 498, 760, 560), false}, ""},
        {"shot.png", {kField, kTable}, {"Canvas/Pot", Box(1100, 498, 1160, 560), false},
         "shot.png: Canvas/Pot at (1100,498 60x62) stands on the ground but ends at y 498, 198 px above the stage Canvas/Background"},
        {"shot.png", {kField, kTable}, {"Canvas/Pot", Box(1100, 250, 1160, 312), false}, ""},
        // A pot sunk through the table: the table does not hold it there, the field does.
        {"shot.png", {kTable}, {"Canvas/Pot", Box(700, 400, 760, 462), false},
         "Canvas/Pot at (700,400 60x62) stands on the ground but ends at y 400, sunk into the stage's shape 3 of Textures/background.art.json (y 460 to 500)"},
        // The cloud the packer moved onto the grass among the flowers.
        {"introduction_house-near.png", {{"the stage Canvas/Background (Textures/background.art.json)", 0, 1920, 320}},
         {"the stage's shape 4 of Textures/background.art.json", Box(232, 122, 404, 218), true},
         "introduction_house-near.png: the stage's shape 4 of Textures/background.art.json at (232,122 172x96) belongs in the sky "
         "but reaches down to y 122, 198 px below"},
        // The whack games' holes, dug above the grass that began at y 220 (their lawn now runs
        // up to y 832, under every hole).
        {"tap_whack_endless_game-midway.png", {{"the stage CanvasTapType5/Background (Textures/background.art.json)", 0, 1920, 220}},
         {"CanvasTapType5/Cover3 (the skeleton Skeletons/hole.json)", Box(255, 255, 555, 355), false},
         "tap_whack_endless_game-midway.png: CanvasTapType5/Cover3 (the skeleton Skeletons/hole.json) at (255,255 300x100) stands on "
         "the ground but ends at y 255, 35 px above"},
        {"tap_whack_endless_game-midway.png", {{"the stage CanvasTapType5/Background (Textures/background.art.json)", 0, 1920, 832}},
         {"CanvasTapType5/Cover3 (the skeleton Skeletons/hole.json)", Box(255, 255, 555, 355), false}, ""},
        // Nothing under it to stand on, on a stage without a ground: it stands in mid-sky.
        {"shot.png", {}, {"Canvas/Tree", Box(100, 600, 200, 700), false},
         "shot.png: Canvas/Tree at (100,600 100x100) stands on the ground but no ground or surface is under it: sky under it"},
        // A thing of the scenery drawn by a skeleton that says no place, over the strip and beside it.
        {"shot.png", {kStrip}, {"Canvas/Cow (the skeleton cow.skel.json)", Box(800, 380, 1000, 560), false, false},
         "shot.png: Canvas/Cow (the skeleton cow.skel.json) at (800,380 200x180) is drawn over the ground Canvas/Ground but says "
         "not where it belongs (\"on\": \"ground\", \"surface\", \"sky\" or \"wall\" in its description)"},
        {"shot.png", {kStrip}, {"Canvas/Cow (the skeleton cow.skel.json)", Box(1830, 380, 1910, 460), false, false}, ""},
        // A quest's next stop, laid past the screen's side until the camera goes there: no one sees it yet.
        {"menu-tapped-game.png", {kStrip}, {"Canvas/Ground/Bed (the skeleton Skeletons/bed.json)", Box(6176, 193, 6391, 405), false}, ""},
        {"shot.png", {}, {"Canvas/Tree", Box(1900, 600, 2000, 700), false}, "stands on the ground but no ground or surface is under it"},
        // A flower half off the screen's side stands on the grass under what is seen of it.
        {"quest_pony_clouds-bee.png", {kGrass}, {"Canvas/Ground/Flower4", Box(-54, 180, 30, 264), false}, ""},
        {"quest_pony_clouds-bee.png", {kGrass}, {"Canvas/Ground/Flower4", Box(-54, 300, 30, 384), false},
         "Canvas/Ground/Flower4 at (-54,300 84x84) stands on the ground but ends at y 300, 120 px above"},
        // The professions' picture sliding in past a cloud of the backdrop (its ground line at 540
        // over the cloud's middle only while it passes): in passing, not told; the picture laid
        // still over the cloud is.
        {"spot_the_difference_9f7a40f2-opening.png", {kSlidingPicture}, {"the cloud", Box(140, 235, 336, 374), true}, ""},
        {"shot.png", {kStillPicture}, {"the cloud", Box(140, 235, 336, 374), true}, "belongs in the sky but reaches down to y 235, 305 px below"},
        // A thing falling in through the sky with nothing under it, or over a still ground: in
        // passing; one standing in mid-sky, or moving along with the stage that lays its ground
        // (its own stage's thing), is told.
        {"shot.png", {}, {"Canvas/Tree", Box(100, 600, 200, 700), false, true, false, {0, -40}}, ""},
        {"shot.png", {kField}, {"Canvas/Gift", Box(800, 500, 1000, 700), false, true, false, {0, -40}}, ""},
        {"shot.png", {kSlidingPicture}, {"the stage's shape 2 of Textures/scene_farmer.art.json", Box(300, 600, 400, 700), false, true, false, {24, 0}},
         "stands on the ground but ends at y 600, 60 px above"},
        {"shot.png", {kSlidingPicture}, {"Canvas/Gift", Box(300, 600, 400, 700), false, true, false, {25, 1}},
         "stands on the ground but ends at y 600, 60 px above"},
        // A tree held by what it is, not by its words, on a stage without a ground: a picture on its wall.
        {"shot.png", {}, {"Canvas/Tree (Textures/tree.art.json, which is a thing of the ground by what it is)", Box(100, 600, 200, 700), false, true, true},
         ""},
    };
    for (const auto& c : cases) {
        const auto faults = ThingsOutOfPlace(c.frame, c.grounds, {c.thing}, {});
        if (std::string(c.told).empty()) {
            EXPECT_TRUE(faults.empty()) << c.frame << ", " << c.thing.name << ":\n" << Joined(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.frame << ", " << c.thing.name << ":\n" << Joined(faults);
        EXPECT_NE(faults[0].find(c.told), std::string::npos) << faults[0];
    }
}

TEST(ThingsInTheirPlacesTest, AControlOutOfItsPanelIsTold)
{
    // The books' tool panel (180 x 600 at (-860,160) on the 1920 x 1080 screen) and its swatches:
    // at y -300 they hung half below the panel's bottom edge, at -258 they lie inside it.
    const engine::RectInt panel = Box(10, 400, 190, 1000);
    const auto swatchesAt = [&](int y) {
        return PanelOnScreen{"GamePanel/ButtonsPanel",
                             panel,
                             {{"GamePanel/ButtonsPanel/SaveButton", Box(40, 860, 160, 980)},
                              {"GamePanel/ButtonsPanel/FillSwatch", Box(30, 700 + y - 20, 70, 700 + y + 20)},
                              {"GamePanel/ButtonsPanel/FrameSwatch", Box(130, 700 + y - 20, 170, 700 + y + 20)}}};
    };
    const auto before = ThingsOutOfPlace("coloring_book-painted.png", {}, {}, {swatchesAt(-300)});
    ASSERT_EQ(before.size(), 2u) << Joined(before);
    EXPECT_EQ(before[0], "coloring_book-painted.png: GamePanel/ButtonsPanel/FillSwatch at (30,380 40x40) reaches 20 px past the "
                         "bottom edge of the panel GamePanel/ButtonsPanel at (10,400 180x600) that holds it");
    EXPECT_NE(before[1].find("FrameSwatch at (130,380 40x40) reaches 20 px past the bottom edge"), std::string::npos) << before[1];
    EXPECT_TRUE(ThingsOutOfPlace("coloring_book-painted.png", {}, {}, {swatchesAt(-258)}).empty())
        << Joined(ThingsOutOfPlace("coloring_book-painted.png", {}, {}, {swatchesAt(-258)}));
    // A control out at the side is told by that side; one a pixel over the edge (its smoothed rim) is not.
    const auto side = ThingsOutOfPlace("shot.png", {}, {}, {{"Panel", panel, {{"Panel/Button", Box(170, 500, 230, 560)}, {"Panel/Dot", Box(9, 500, 40, 530)}}}});
    ASSERT_EQ(side.size(), 1u) << Joined(side);
    EXPECT_NE(side[0].find("Panel/Button at (170,500 60x60) reaches 40 px past the right edge"), std::string::npos) << side[0];
}

// Whichever program writes a shot (a lesson's, a module's, the main road's), a control of a panel
// drawn now that hangs out of it fails the test that wrote it, as the swatches below the books'
// tool panel did; back inside it, the shot passes. No test asks for it: every test program's main
// holds the check over each test.
class ShotsCheckedTest : public engine::test::EngineTest {};

TEST_F(ShotsCheckedTest, AControlOutOfItsPanelFailsTheShotThatShowsIt)
{
    engine::test::StartQuietScene(*engine, 1920, 1080);
    engine::Transform* stage = engine::test::OverlayCanvasWithEvents("GamePanel");
    auto* panel = engine::test::UiRect("ButtonsPanel", stage, {-860, 160}, {180, 600});
    panel->GetSceneObject()->AddComponent<engine::Image>()->SetColor({0.9f, 0.9f, 0.8f, 1});
    auto* swatch = engine::test::UiRect("FillSwatch", panel, {-50, -300}, {40, 40});
    swatch->GetSceneObject()->AddComponent<engine::Image>()->SetColor({0.8f, 0.2f, 0.2f, 1});
    swatch->GetSceneObject()->AddComponent<engine::Button>();
    Step();
    const auto shot = engine::testing::BinaryDir() / "screenshots" / "shots-checked-panel.png";
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shot)),
                            "shots-checked-panel.png: GamePanel/ButtonsPanel/FillSwatch at (30,380 40x40) reaches 20 px past the "
                            "bottom edge of the panel GamePanel/ButtonsPanel at (10,400 180x600) that holds it");
    swatch->SetLocalPosition({-50, -258, 0});
    Step();
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shot));
    std::filesystem::remove(shot);
}

// A shot of a sample written by a test not on the sample fixture would miss every check of its
// shots: it fails the test, whichever way the sample was opened; a shot of no sample does not.
class ShotOffTheFixtureTest : public engine::test::EngineTest {};

TEST_F(ShotOffTheFixtureTest, AShotOfASampleIsToldAndAShotOfNoSampleIsNot)
{
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shots / "off-the-fixture-menu.png"));
    engine::Log::Info("[LoadConfigGameDatabase] start loading: not_a_sample. SubCategory: T2");
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shots / "off-the-fixture-menu.png"));
    for (const char* opened : {"Game: find_a_match_drag", "[LoadConfigGameDatabase] start loading: math_676e9004. SubCategory: T2"}) {
        engine::Log::Info(opened);
        EXPECT_NONFATAL_FAILURE(
            EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shots / "off-the-fixture-game.png")),
            "is written outside the sample fixture, unchecked");
    }
    std::filesystem::remove(shots / "off-the-fixture-menu.png");
    std::filesystem::remove(shots / "off-the-fixture-game.png");
}

} // namespace
} // namespace Velmora::Cli::test
