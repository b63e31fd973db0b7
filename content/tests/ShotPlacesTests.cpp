// Whichever program draws a sample (a module's lesson, a kit's, the shell's), its shots hold the
// sample's things to where its art says they belong, as the samples fixture's own shots do.
#include "content/testing/FrameMotion.h"
#include "content/testing/FramePlaces.h"
#include "content/testing/PlayedWith.h"
#include "content/testing/SamplePictures.h"
#include "content/testing/BlankPictures.h"
#include "content/testing/StandingWatch.h"

#include "tools/content-pack/ArtPainter.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/core/Files.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/SceneParts.h"
#include "engine/testing/TestCatalog.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::content::test {
namespace {

using velmora::content::testing::DrawnInFrame;
using velmora::content::testing::PlacesOfFrame;
using velmora::content::testing::SamplePictures;
using velmora::content::testing::SamplePicturesOf;

class ShotPlacesTest : public engine::test::EngineTest {};

// The pointer-pairs game's sun, which its art puts in the sky, drawn low over the game's ground
// strip (whose art lays its ground along its top, on the stage's ground) fails the shot that shows it; up in the sky it
// passes, and so does the same frame once the sample's scene is no longer the one shown.
TEST_F(ShotPlacesTest, ASamplesSkyThingOnItsGroundFailsTheShotOfAnyProgram)
{
    engine::test::StartQuietScene(*engine, 1920, 1080);
    engine::test::TestCatalog catalog;
    catalog.AddKey("Assets/GameContents/Fenwarlo_find_a_match_70afd670/find_a_match_pointer_pairs/Scenes/Main.kern",
                   catalog.AddLocation("Main.kern", 0, "Scene"));
    ASSERT_TRUE(catalog.Register("find_a_match_pointer_pairs", {"SceneProvider"}, "find_a_match_pointer_pairs"));
    engine::RectTransform* sun = nullptr;
    const auto build = [&](engine::Scene&) {
        engine::Transform* canvas = engine::test::OverlayCanvasWithEvents("Canvas");
        // The game's stage, whose ground the strip lies on.
        auto* stage = engine::test::UiRect("Background", canvas, {0, 0}, {1920, 1080});
        stage->GetSceneObject()->AddComponent<engine::Image>()->SetSprite(engine::test::BlankPicture("background"));
        auto* ground = engine::test::UiRect("Ground", canvas, {0, -300}, {1700, 300});
        ground->GetSceneObject()->AddComponent<engine::Image>()->SetSprite(engine::test::BlankPicture("ground"));
        sun = engine::test::UiRect("Sun", canvas, {0, -250}, {160, 160});
        sun->GetSceneObject()->AddComponent<engine::Image>()->SetSprite(engine::test::BlankPicture("sun"));
    };
    engine->GetRegistry().RegisterScene("Main", build);
    engine->GetRegistry().RegisterScene("Elsewhere", build);
    engine::SceneManager::LoadScene("Main");
    Step(2);
    const auto shot = engine::testing::BinaryDir() / "screenshots" / "shot-places-sun.png";
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shot)),
                            "shot-places-sun.png: Canvas/Sun at (893,223 134x134) belongs in the sky but reaches down to y 223, 167 px below "
                            "the stage Canvas/Background (Textures/background.art.json)'s ground line at y 390");
    sun->SetLocalPosition({600, 350, 0});
    Step();
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shot));

    engine::SceneManager::LoadScene("Elsewhere");
    Step(2);
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shot)) << "another scene than the sample's draws no sample";
    std::filesystem::remove(shot);
}

// What a child plays with, read once for the samples fixture's checks and every program's shot
// check: a button and what it holds; not a backdrop that catches taps, nor a lane across the stage,
// nor the tiles of a painting board over a quarter of the screen (16 of them), while the 15 tiles
// of a smaller board are pieces.
// What the frames show moving: an interface picture slid 24 px a frame, a picture held by a
// holder that slides, one that stands still, and one not there in both frames; each seen as
// it moved from the frame before the last to the last while it stands where the last left it.
TEST_F(ShotPlacesTest, WhatMovedBetweenTheLastTwoFramesIsSeenMovingByItsPixels)
{
    using velmora::content::testing::FrameMotion;
    engine::Transform* canvas = engine::test::OverlayCanvasWithEvents("Canvas");
    auto* sliding = engine::test::UiRect("Sliding", canvas, {-400, 0});
    auto* holder = engine::test::UiRect("Holder", canvas, {0, 200});
    auto* held = engine::test::UiRect("Held", holder, {0, 0});
    auto* still = engine::test::UiRect("Still", canvas, {400, 0});
    const FrameMotion& motion = FrameMotion::Of();
    Step();
    EXPECT_FALSE(engine::testing::MoveApart(motion.Moved(sliding->GetSceneObject()), {})) << "one frame noted: nothing seen moving yet";
    for (int frame = 1; frame <= 2; ++frame) {
        sliding->SetAnchoredPosition({-400.0f + 24.0f * float(frame), 0});
        holder->SetAnchoredPosition({0, 200.0f - 10.0f * float(frame)});
        Step();
    }
    auto* late = engine::test::UiRect("Late", canvas, {0, -200});
    const auto moved = [&](const engine::RectTransform* rect) {
        const auto m = motion.Moved(rect->GetSceneObject());
        return std::pair{m.dx, m.dy};
    };
    EXPECT_EQ(moved(sliding), (std::pair{24, 0}));
    EXPECT_EQ(moved(held), (std::pair{0, -10})) << "it moves as its holder moves";
    EXPECT_EQ(moved(holder), (std::pair{0, -10}));
    EXPECT_EQ(moved(still), (std::pair{0, 0}));
    EXPECT_EQ(moved(late), (std::pair{0, 0})) << "not there in the frames drawn";
    // Put somewhere after the last frame (a check's put-back): the frames do not show it there.
    still->SetAnchoredPosition({300, 0});
    EXPECT_EQ(moved(still), (std::pair{0, 0}));
    sliding->SetAnchoredPosition({-400, 0});
    EXPECT_EQ(moved(sliding), (std::pair{0, 0})) << "put back where it was";
    sliding->SetAnchoredPosition({-352, 0});
    EXPECT_EQ(moved(sliding), (std::pair{24, 0})) << "where the last frame left it again";
    Step();
    Step();
    EXPECT_EQ(moved(sliding), (std::pair{0, 0})) << "stopped";
}

TEST_F(ShotPlacesTest, WhatAChildPlaysWithIsReadOnceForEveryCheck)
{
    using velmora::content::testing::GameObjectsNow;
    using velmora::content::testing::HeldBy;
    using velmora::content::testing::PlayedWithAmong;
    engine::test::StartQuietScene(*engine, 1920, 1080);
    engine::Transform* canvas = engine::test::OverlayCanvasWithEvents("Canvas");
    const auto pressable = [&](const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
        engine::RectTransform* rect = engine::test::UiRect(name, parent, at, size);
        rect->GetSceneObject()->AddComponent<engine::Image>()->SetSprite(engine::test::BlankPicture(name));
        rect->GetSceneObject()->AddComponent<engine::Button>();
        return rect;
    };
    pressable("Backdrop", canvas, {0, 0}, {1920, 1080});
    pressable("Lane", canvas, {0, -400}, {1800, 120});
    engine::RectTransform* card = pressable("Card", canvas, {-600, 200}, {200, 200});
    engine::test::UiRect("Picture", card, {0, 0}, {120, 120})->GetSceneObject()->AddComponent<engine::Image>();
    engine::Transform* board = engine::test::UiRect("Board", canvas, {300, 0}, {1000, 1000});
    for (int k = 0; k < 16; ++k)
        pressable("Tile" + std::to_string(k), board, {-375.0f + 250.0f * float(k % 4), -375.0f + 250.0f * float(k / 4)}, {250, 250});
    engine::Transform* small = engine::test::UiRect("Small", canvas, {-600, -200}, {300, 300});
    for (int k = 0; k < 15; ++k)
        pressable("Bit" + std::to_string(k), small, {-120.0f + 60.0f * float(k % 5), -60.0f + 60.0f * float(k / 5)}, {60, 60});
    Step();
    const auto played = PlayedWithAmong(GameObjectsNow());
    std::vector<std::string> names;
    for (const auto& [object, rect] : played) names.push_back(object->Name());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{"Card"};
    for (int k = 0; k < 15; ++k) expected.push_back("Bit" + std::to_string(k));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(HeldBy(engine::SceneObject::Find("Canvas/Card/Picture"), played)) << "what a card holds is played with it";
    EXPECT_FALSE(HeldBy(engine::SceneObject::Find("Canvas/Board/Tile3"), played)) << "a tile of the board is the stage";
}

// A sample of four stages, one of each kind the stage model reads: a stage drawn as art with a
// ground, a raster sky whose words beside it say it has no ground, a raster strip of grass that
// lays its ground along its top, a stage drawn as art without a ground; and a raster that says
// nothing. Each is read by the shot check as the packer reads it (its things where the packer
// laid them), and each kind of fault put back is named.
class FramePlacesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine, 1920, 1080);
        folder = engine::test::MakeTempDir("velmora-frame-places");
        std::filesystem::create_directories(folder / "games" / "table" / "Textures");
        const auto write = [&](const std::string& file, const std::string& text) {
            std::ofstream(folder / "games" / "table" / file, std::ios::binary) << text;
        };
        write("Textures/meadow.art.json", R"({"width": 480, "height": 270, "ground": 200,
            "gradient": {"top": "#9FDBFF", "bottom": "#8BD46E"},
            "shapes": [{"rect": [0, 200, 480, 70], "color": "#8BD46E"},
                       {"emoji": "sun", "at": [240, 60], "size": 50, "on": "sky"},
                       {"rect": [300, 150, 60, 8], "color": "#8D6E63", "group": "bench", "on": "ground"},
                       {"rect": [300, 158, 6, 42], "color": "#8D6E63", "group": "bench"}]})");
        write("Textures/sky.ppm", "P3\n2 2\n255\n150 200 235 150 200 235 150 200 235 150 200 235\n");
        write("Textures/sky.place.json", R"({"ground": "none"})");
        write("Textures/grass.ppm", "P3\n2 2\n255\n120 180 90 120 180 90 120 180 90 120 180 90\n");
        write("Textures/grass.place.json", R"({"ground": 0, "on": "ground"})");
        write("Textures/space.art.json", R"({"width": 192, "height": 108, "ground": "none",
            "gradient": {"top": "#102040", "bottom": "#203060"},
            "shapes": [{"emoji": "star", "at": [150, 60], "size": 20, "on": "sky"}]})");
        write("Textures/owl.art.json", R"({"width": 128, "height": 128, "on": "ground",
            "shapes": [{"emoji": "owl", "at": [64, 64], "size": 128}]})");
        write("Textures/plain.ppm", "P3\n1 1\n255\n40 56 80\n");
        // The owl drawn standing on its shadow, marked as flying and as hung on a wall.
        write("Textures/perched.art.json", R"({"width": 128, "height": 128, "on": "sky",
            "shapes": [{"emoji": "owl", "at": [64, 64], "size": 128}]})");
        write("Textures/host.art.json", R"({"width": 128, "height": 128, "on": "wall", "shapes": [{"emoji": "owl", "at": [64, 64], "size": 128}]})");
        // The bird tree's bark painted to its box's sides, and as it was before: a trunk 52 px wide
        // in its 64 px box; and the branch that grows out of it.
        write("Textures/bark.art.json", R"({"width": 64, "height": 96, "shapes": [{"rect": [0, 0, 64, 96], "color": "#8B5A2BFF"},
            {"rect": [18, 10, 6, 30], "color": "#6D4320FF"}]})");
        write("Textures/oldbark.art.json", R"({"width": 64, "height": 96, "shapes": [{"rect": [6, 0, 52, 96], "color": "#8B5A2BFF"},
            {"rect": [18, 10, 6, 30], "color": "#6D4320FF"}]})");
        write("Textures/branch.art.json",
              R"({"width": 256, "height": 48, "shapes": [{"rect": [0, 14, 256, 20], "radius": 10, "color": "#8B5A2BFF"}]})");
        // A twig painted from its picture's right side, where the trunk is on the left.
        write("Textures/twig.art.json", R"({"width": 256, "height": 48, "shapes": [{"rect": [56, 14, 200, 20], "color": "#8B5A2BFF"}]})");
        // A finished picture: a scene of its own, its sky band over its grass, framed in a game.
        write("Textures/final.art.json", R"({"width": 1100, "height": 600,
            "shapes": [{"rect": [0, 0, 1100, 600], "radius": 28, "color": "#AED581"}, {"rect": [0, 0, 1100, 160], "color": "#B3E5FC"},
                       {"emoji": "sun", "at": [760, 75], "size": 100}, {"emoji": "cow", "at": [170, 190], "size": 190}]})");
        // A strip of land drawn as art, its line at its top.
        write("Textures/strip.art.json", R"({"width": 256, "height": 64, "ground": 0, "on": "ground",
            "shapes": [{"rect": [0, 0, 256, 64], "color": "#8CCB6A"}]})");
        // Scenery that says no place: a sun by its name, a glow that paints only the sun's emoji.
        write("Textures/sun.art.json", R"({"width": 128, "height": 128, "shapes": [{"circle": [64, 64, 60], "color": "#FFD54F"}]})");
        write("Textures/glow.art.json", R"({"width": 128, "height": 128, "shapes": [{"emoji": "sun", "at": [64, 64], "size": 128}]})");
        // A house drawn of shapes, and a card that shows one (its face with the house's emoji on it).
        write("Textures/house.art.json", R"({"width": 128, "height": 128, "shapes": [{"rect": [14, 40, 100, 88], "color": "#EF9A9A"},
            {"rect": [50, 80, 28, 48], "color": "#8D6E63"}]})");
        write("Textures/card-house.art.json", R"({"width": 128, "height": 128, "shapes": [{"rect": [0, 0, 128, 128], "radius": 16, "color": "#FFFFFF"},
            {"emoji": "house", "at": [64, 64], "size": 110}]})");
        // A panel a game lays its pictures on: a board of one colour.
        write("Textures/panel.art.json", R"({"width": 256, "height": 256, "shapes": [{"rect": [0, 0, 256, 256], "radius": 24, "color": "#FFF8E1"}]})");
        // A round thing laid on the stage and a mud spot laid on it.
        write("Textures/ball.art.json", R"({"width": 128, "height": 128, "shapes": [{"circle": [64, 64, 60], "color": "#FFB74D"}]})");
        write("Textures/mat.art.json", R"({"width": 300, "height": 60, "shapes": [{"rect": [0, 0, 300, 60], "radius": 30, "color": "#00000040"}]})");
        write("Textures/frame.art.json", R"({"width": 128, "height": 128, "shapes": [{"rect": [0, 0, 128, 12], "color": "#5D4037"},
            {"rect": [0, 116, 128, 12], "color": "#5D4037"}, {"rect": [0, 0, 12, 128], "color": "#5D4037"}, {"rect": [116, 0, 12, 128], "color": "#5D4037"}]})");
        write("Textures/mud.art.json", R"({"width": 32, "height": 32, "shapes": [{"circle": [16, 16, 14], "color": "#6D4C41"}]})");
        // A pump's hoses, a U open at its top, and the lever laid in their box.
        write("Textures/hoses.art.json", R"({"width": 600, "height": 300, "shapes": [{"rect": [0, 280, 600, 20], "color": "#5A6F7F"},
            {"rect": [0, 0, 20, 300], "color": "#5A6F7F"}, {"rect": [580, 0, 20, 300], "color": "#5A6F7F"}]})");
        write("Textures/lever.art.json", R"({"width": 160, "height": 40, "shapes": [{"rect": [0, 4, 160, 32], "radius": 16, "color": "#C84040"}]})");
        write("Textures/rod.art.json", R"({"width": 16, "height": 230, "shapes": [{"rect": [3, 0, 10, 230], "color": "#37474F"}]})");
        // A skeleton whose description says it stands on the ground.
        std::filesystem::create_directories(folder / "games" / "table" / "Skeletons");
        write("Skeletons/pony.json", std::string(R"({"on": "ground", )") + std::string(kPony).substr(1));
        nlohmann::json entries = nlohmann::json::array();
        entries.push_back({{"file", "Skeletons/pony.json"}, {"address", "table/Skeletons/pony.json"}, {"type", "SkeletonData"}});
        for (const char* file : {"ball.art.json", "hoses.art.json", "lever.art.json", "rod.art.json", "frame.art.json", "mat.art.json", "mud.art.json", "meadow.art.json", "sky.ppm", "grass.ppm", "space.art.json", "owl.art.json", "plain.ppm", "perched.art.json",
                                 "host.art.json", "bark.art.json", "oldbark.art.json", "branch.art.json", "twig.art.json", "final.art.json",
                                 "strip.art.json", "sun.art.json", "glow.art.json", "panel.art.json", "house.art.json", "card-house.art.json"}) {
            const std::string stem = std::string(file).substr(0, std::string(file).find('.'));
            entries.push_back({{"file", std::string("Textures/") + file}, {"address", "table/Textures/" + stem + ".png"}, {"type", "Texture2D"}});
        }
        write("game.json", nlohmann::json{{"bundles", {{{"name", "table_assets_all.bundle"}, {"entries", entries}}}}}.dump());
        // Each picture drawn as the packer paints it, its pixels to read; a raster as a blank.
        for (const char* name : {"ball", "hoses", "lever", "rod", "frame", "mat", "mud", "meadow", "sky", "grass", "space", "owl", "plain", "perched", "host", "bark", "oldbark", "branch",
                                 "twig", "final", "strip", "sun", "glow", "panel", "house", "card-house"}) {
            const auto art = engine::Files::Read(folder / "games" / "table" / "Textures" / (std::string(name) + ".art.json"));
            if (!art) {
                sprites[name] = engine::test::BlankPicture(name);
                continue;
            }
            const std::string png = velmora::tools::PaintArt(*art, name);
            auto texture = std::make_shared<engine::Texture2D>(1, 1);
            ASSERT_TRUE(texture->LoadImage(png.data(), png.size())) << name;
            sprites[name] = engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())));
            sprites[name]->SetName(name);
        }
        if (!engine::Camera::Main()) engine::test::MakeMainCamera({960, 540, -10}, 540); // a world unit a pixel
    }
    // A skeleton of one slot of the given size about its object's place, as a pony's.
    static constexpr const char* kPony = R"({"bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": {"default": {"body": {"body": {"path": "solid", "width": 1, "height": 1}}}}})";
    // The same with a slot of its own it stands on: its shadow, flat across its foot.
    static constexpr const char* kShadowed = R"({"bones": [{"name": "root"}],
        "slots": [{"name": "shadow", "bone": "root", "attachment": "shadow"}, {"name": "body", "bone": "root", "attachment": "body"}],
        "skins": {"default": {"shadow": {"shadow": {"path": "solid", "y": -0.5, "width": 1.1, "height": 0.2}},
                              "body": {"body": {"path": "solid", "width": 1, "height": 1}}}}})";
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        EngineTest::TearDown();
    }
    // A picture of a frame: its sprite's name at a screen rect from the bottom left, drawn by an
    // object of that name under the object of the frame's picture `under` names (or the canvas),
    // mirrored left to right when its scale is, and played with (a card, a piece) when `played`.
    // A skeleton ("skeleton:" and its name, "pony") is drawn in the world over `rect`.
    struct Drawn {
        Drawn(std::string sprite, engine::RectInt rect, std::string under = {}, bool mirrored = false, bool played = false)
            : sprite(std::move(sprite)), rect(rect), under(std::move(under)), mirrored(mirrored), played(played)
        {
        }
        std::string sprite;
        engine::RectInt rect;
        std::string under;
        bool mirrored;
        bool played;
    };
    // A world skeleton of that name drawn over `rect` (from the screen's bottom left).
    static engine::SceneObject* SkeletonOver(const std::string& name, engine::RectInt rect, engine::Transform* parent)
    {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        object->GetTransform()->SetPosition({float(rect.x) + float(rect.width) / 2, float(rect.y) + float(rect.height) / 2, 0});
        auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
        auto data = engine::SkeletonData::FromJson(name == "shadowed" ? kShadowed : kPony, name);
        skeleton->SetSkeletonDataAsset(data);
        auto atlas = std::make_shared<engine::SkeletonAtlas>();
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        texture->SetPixels32(std::vector<engine::Color32>(16, engine::Color32(120, 90, 60, 255)));
        atlas->Add("solid", engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4)));
        skeleton->SetAtlas(atlas);
        skeleton->Initialize();
        object->GetTransform()->SetLocalScale({float(rect.width), float(rect.height), 1});
        return object;
    }
    // A frame drawing `drawn` under a canvas of its own, and what of it a child plays with. A
    // holder `under` names that draws nothing is made for it.
    std::vector<DrawnInFrame> FrameOf(const std::vector<Drawn>& drawn, std::set<const engine::SceneObject*>& played)
    {
        std::vector<DrawnInFrame> frame;
        std::map<std::string, engine::SceneObject*> objects;
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        for (const auto& [name, rect, under, mirrored, playedWith] : drawn) {
            if (!under.empty() && !objects.count(under)) objects[under] = engine::SceneObject::Create(under, canvas->GetTransform());
            engine::SceneObject* parent = under.empty() ? canvas : objects.at(under);
            if (name.rfind("skeleton:", 0) == 0) {
                engine::SceneObject* object = objects[name] = SkeletonOver(name.substr(9), rect, parent->GetTransform());
                if (playedWith) played.insert(object);
                frame.push_back({object, nullptr, {}, engine::ObjectPath(object)});
                continue;
            }
            engine::SceneObject* object = objects[name] = engine::SceneObject::Create(name, parent->GetTransform());
            if (mirrored) object->GetTransform()->SetLocalScale({-1, 1, 1});
            if (playedWith) played.insert(object);
            frame.push_back({object, sprites.at(name).get(), rect, engine::ObjectPath(object)});
        }
        return frame;
    }
    // The faults of a frame drawing `drawn`.
    std::vector<std::string> FaultsOf(const SamplePictures& sample, const std::vector<Drawn>& drawn)
    {
        std::set<const engine::SceneObject*> played;
        const auto frame = FrameOf(drawn, played);
        std::vector<engine::testing::GroundOnScreen> grounds;
        std::vector<engine::testing::PlacedOnScreen> things;
        std::vector<std::string> faults;
        PlacesOfFrame(
            sample, frame, [&](const engine::SceneObject* object) { return played.count(object) > 0; }, grounds, things, &faults);
        for (auto& fault : faults) fault = "shot.png: " + fault;
        for (auto& fault : engine::testing::ThingsOutOfPlace("shot.png", grounds, things, {})) faults.push_back(std::move(fault));
        return faults;
    }
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

TEST_F(FramePlacesTest, EveryStageOfTheTableIsReadAsThePackerReadsItAndEachFaultPutBackIsNamed)
{
    const SamplePictures sample = SamplePicturesOf(folder, "table");
    EXPECT_EQ(sample.faults, std::vector<std::string>{});
    // The model each reader reads.
    ASSERT_TRUE(sample.stages.count("meadow") && sample.stages.count("sky") && sample.stages.count("space"));
    EXPECT_EQ(sample.stages.at("meadow").stage.ground, 200.0f);
    EXPECT_EQ(sample.stages.at("meadow").stage.things.size(), 2u) << "the sun, and the bench of its two parts";
    EXPECT_TRUE(sample.stages.at("sky").stage.groundless);
    EXPECT_TRUE(sample.stages.at("space").stage.groundless);
    EXPECT_FALSE(sample.stages.count("grass")) << "a strip of grass is no stage, it lays its ground";
    EXPECT_EQ(sample.pictures.at("grass").model.ground, 0.0f);
    EXPECT_EQ(sample.pictures.at("grass").model.on, "ground");
    EXPECT_EQ(sample.unsaid, (std::map<std::string, std::string>{{"plain", "Textures/plain.ppm"}}));
    EXPECT_FALSE(sample.stages.count("final")) << "a finished picture is no stage";
    EXPECT_EQ(sample.pictures.at("final").model.ground, 160.0f) << "where its sky band meets its grass";
    EXPECT_TRUE(sample.pictures.at("final").model.framed);
    EXPECT_FALSE(sample.pictures.at("strip").model.framed) << "a strip of land paints nothing above its line";
    const engine::RectInt screen{0, 0, 1920, 1080};
    struct Case {
        const char* what;
        std::vector<Drawn> drawn;
        const char* told; // empty: nothing
    };
    // The bird tree's trunk at (880,400 160x220), a branch laid against its box's left side.
    const engine::RectInt trunk{880, 400, 160, 220}, branch{580, 480, 300, 60};
    // The ball paints a disc of radius 120 about (928,528), its box's corners clear.
    const engine::RectInt ball{800, 400, 256, 256}, hoses{600, 100, 600, 300};
    const std::vector<Case> cases{
        {"the meadow as drawn", {{"meadow", screen}}, ""},
        {"the sky with its grass to the screen's edges and bottom", {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}}, ""},
        {"the grass an island in the sky", {{"sky", screen}, {"grass", {260, 80, 1400, 260}}},
         "shot.png: the ground Canvas/grass at (260,80 1400x260) is a ground floating in the sky: it ends at y 80"},
        {"the grass short of the screen's sides", {{"sky", screen}, {"grass", {260, 0, 1400, 340}}},
         "is a ground floating in the sky: 260 px of sky on its left and 260 px on its right"},
        {"the grass a strip on the meadow's ground", {{"meadow", screen}, {"grass", {110, 90, 1700, 300}}}, ""},
        {"an owl on the grass", {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}, {"owl", {200, 300, 130, 130}}}, ""},
        {"the owl in mid-sky on a stage without a ground", {{"space", screen}, {"owl", {200, 700, 130, 130}}},
         "shot.png: Canvas/owl at (223,708 83x113) stands on the ground but no ground or surface is under it: sky under it"},
        {"the owl in mid-sky over the grass", {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}, {"owl", {200, 700, 130, 130}}},
         "Canvas/owl at (223,708 83x113) stands on the ground but ends at y 708, 368 px above the ground Canvas/grass's ground line"},
        {"the owl marked as flying, on the grass", {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}, {"perched", {200, 300, 130, 130}}}, ""},
        {"the owl marked as flying, its shadow in the air",
         {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}, {"perched", {200, 700, 130, 130}}},
         "Canvas/perched (Textures/perched.art.json, which shows it standing on its shadow) at (223,708 83x113) stands on the ground but "
         "ends at y 708, 368 px above the ground Canvas/grass's ground line"},
        {"the owl marked as on a wall, on a stage without a ground", {{"space", screen}, {"host", {200, 700, 130, 130}}},
         "Canvas/host (Textures/host.art.json, which shows it standing on its shadow) at (223,708 83x113) stands on the ground but no "
         "ground or surface is under it"},
        {"a branch against its trunk", {{"sky", screen}, {"bark", trunk}, {"branch", branch, "bark"}}, ""},
        {"a branch apart from its trunk", {{"sky", screen}, {"oldbark", trunk}, {"branch", branch, "oldbark"}},
         "shot.png: Canvas/oldbark/branch at (580,480 300x60) is a part of Canvas/oldbark at (880,400 160x220), their boxes meet, but "
         "what it paints at (580,498 300x25) stands 15 px apart from what Canvas/oldbark paints at (895,400 130x220)"},
        {"a branch falling clear of its trunk", {{"sky", screen}, {"oldbark", trunk}, {"branch", {400, 200, 300, 60}, "oldbark"}}, ""},
        {"a twig mirrored against its trunk's right side", {{"sky", screen}, {"bark", trunk}, {"twig", {1040, 480, 300, 60}, "bark", true}}, ""},
        {"a twig against its trunk's right side, not mirrored", {{"sky", screen}, {"bark", trunk}, {"twig", {1040, 480, 300, 60}, "bark"}},
         "Canvas/bark/twig at (1040,480 300x60) is a part of Canvas/bark at (880,400 160x220), their boxes meet, but what it paints at "
         "(1106,498 234x25) stands 66 px apart"},
        // A part may rest on another part that meets its thing (a hat on the crown on a head).
        {"a twig resting on a branch against its trunk",
         {{"sky", screen}, {"bark", trunk}, {"branch", branch, "bark"}, {"twig", {580, 500, 300, 60}, "bark", true}}, ""},
        {"a twig resting on a branch apart from its trunk",
         {{"sky", screen}, {"oldbark", trunk}, {"branch", branch, "oldbark"}, {"twig", {580, 500, 300, 60}, "oldbark", true}},
         "Canvas/oldbark/twig at (580,500 300x60) is a part of Canvas/oldbark at (880,400 160x220), their boxes meet, but what it "
         "paints at (580,518 234x25) stands 81 px apart"},
        {"a finished picture framed over the meadow", {{"meadow", screen}, {"final", {410, 300, 1100, 600}}}, ""},
        {"a finished picture framed on a stage without a ground", {{"space", screen}, {"final", {410, 300, 1100, 600}}}, ""},
        {"a strip of land drawn as art along the meadow's ground", {{"meadow", screen}, {"strip", {-20, 0, 1960, 280}}}, ""},
        {"a strip of land drawn as art, an island in the sky", {{"sky", screen}, {"strip", {260, 80, 1400, 260}}},
         "shot.png: the ground Canvas/strip at (260,80 1400x260) is a ground floating in the sky: it ends at y 80"},
        {"an unmarked sun in the meadow's sky", {{"meadow", screen}, {"sun", {800, 700, 128, 128}}}, ""},
        {"an unmarked sun on the meadow's ground", {{"meadow", screen}, {"sun", {800, 100, 128, 128}}},
         "shot.png: Canvas/sun (Textures/sun.art.json, which is a thing of the sky by what it is) at (804,104 120x120) belongs in the sky "
         "but reaches down to y 104, 176 px below the stage Canvas/meadow (Textures/meadow.art.json)'s ground line at y 280"},
        {"an unmarked picture of the sun's one emoji on the meadow's ground", {{"meadow", screen}, {"glow", {800, 100, 128, 128}}},
         "Canvas/glow (Textures/glow.art.json, which is a thing of the sky by what it is) at (805,105 119x119) belongs in the sky"},
        {"an unmarked sun a child plays with, on the meadow's ground", {{"meadow", screen}, {"sun", {800, 100, 128, 128}, {}, false, true}}, ""},
        {"an unmarked sun on a panel over the meadow's ground", {{"meadow", screen}, {"panel", {700, 20, 400, 400}}, {"sun", {800, 100, 128, 128}}},
         ""},
        {"an unmarked house on the meadow's ground", {{"meadow", screen}, {"house", {800, 280, 128, 128}}}, ""},
        {"an unmarked house in the meadow's sky", {{"meadow", screen}, {"house", {800, 500, 128, 128}}},
         "shot.png: Canvas/house (Textures/house.art.json, which is a thing of the ground by what it is) at (814,500 100x88) stands on the "
         "ground but ends at y 500, 220 px above the stage Canvas/meadow (Textures/meadow.art.json)'s ground line at y 280: sky under it"},
        {"an unmarked house on a stage without a ground, a picture on its wall", {{"space", screen}, {"house", {800, 500, 128, 128}}}, ""},
        {"a card that shows a house, in the meadow's sky", {{"meadow", screen}, {"card-house", {800, 500, 128, 128}}}, ""},
        // A picture laid on a thing lies on what the thing paints.
        {"a mud spot on the ball", {{"sky", screen}, {"ball", ball}, {"mud", {912, 512, 32, 32}}}, ""},
        {"a mud spot half over the ball's edge", {{"sky", screen}, {"ball", ball}, {"mud", {796, 512, 32, 32}}}, ""},
        {"a picture inside a frame that paints its edge only", {{"sky", screen}, {"frame", ball}, {"mud", {912, 512, 32, 32}}}, ""},
        {"a mud spot in the corner of the ball's box, off what it paints", {{"sky", screen}, {"ball", ball}, {"mud", {806, 406, 28, 28}}},
         "shot.png: Canvas/mud at (806,406 28x28) is laid on Canvas/ball at (800,400 256x256), but what it paints at (808,408 24x24) stands 14 px from what Canvas/ball paints"},
        {"a mud spot laid on the ball's box as its part, off what it paints",
         {{"sky", screen}, {"ball", ball}, {"mud", {806, 406, 28, 28}, "ball"}}, "Canvas/ball/mud at (806,406 28x28) is laid on Canvas/ball"},
        // Laid through a group of its own beside the thing (a shape's dots beside its outline).
        {"a dot laid a group deeper, on the ball", {{"sky", screen}, {"ball", ball}, {"mud", {912, 512, 32, 32}, "dots"}}, ""},
        {"a dot laid a group deeper, off what the ball paints", {{"sky", screen}, {"ball", ball}, {"mud", {806, 406, 28, 28}, "dots"}},
         "shot.png: Canvas/dots/mud at (806,406 28x28) is laid on Canvas/ball at (800,400 256x256), but what it paints at (808,408 24x24) "
         "stands 14 px from what Canvas/ball paints"},
        // A thing drawn in layers in one place (a figure, the fill of its traced part over it) holds it where any of them paints.
        {"a mud spot off the ball, on the frame drawn under it in its place",
         {{"sky", screen}, {"frame", ball}, {"ball", ball}, {"mud", {806, 406, 28, 28}}}, ""},
        // However far off what the thing paints it stands in the thing's box.
        {"a lever resting on its hoses", {{"sky", screen}, {"hoses", hoses, "pump"}, {"lever", {820, 116, 160, 40}, "pump"}}, ""},
        {"a lever in its hoses' box, 200 px off them", {{"sky", screen}, {"hoses", hoses, "pump"}, {"lever", {819, 315, 160, 40}, "pump"}},
         "shot.png: Canvas/pump/lever at (819,315 160x40) is laid on Canvas/pump/hoses at (600,100 600x300), but what it paints at "
         "(819,319 160x32) stands 200 px from what Canvas/pump/hoses paints"},
        {"a lever 200 px over its hoses, its rod down to them",
         {{"sky", screen}, {"hoses", hoses, "pump"}, {"lever", {819, 315, 160, 40}, "pump"}, {"rod", {891, 110, 16, 230}, "lever"}}, ""},
        // A skeleton that says its place is held to it, also when a child plays with it.
        {"a skeleton marked as on the ground, on the grass", {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}, {"skeleton:pony", {200, 300, 120, 160}}},
         ""},
        {"a skeleton marked as on the ground, played with and drawn in the air",
         {{"sky", screen}, {"grass", {-140, -160, 2200, 500}}, {"skeleton:pony", {200, 700, 120, 160}, {}, false, true}},
         "Canvas/pony (the skeleton Skeletons/pony.json) at (199,700 121x160) stands on the ground but ends at y 700, 360 px above"},
        {"a raster backdrop that says nothing of its ground", {{"plain", screen}},
         "Canvas/plain at (0,0 1920x1080) is a stage of the raster Textures/plain.ppm, which says not where its ground is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = FaultsOf(sample, c.drawn);
        if (std::string(c.told).empty()) {
            EXPECT_EQ(faults, std::vector<std::string>{});
            continue;
        }
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.told) != std::string::npos; }))
            << ::testing::PrintToString(faults);
    }
}

// A thing that stood on something at its foot keeps it from shot to shot: the ball on its mat in a
// pen, then the pony drawn by its skeleton in its place (a picture that becomes a skeleton) on
// nothing is told, naming both and the shot it stood in; on the mat, on a shadow slot of its own,
// or moved elsewhere, it is not.
TEST_F(FramePlacesTest, AThingThatStoodOnSomethingKeepsItFromShotToShot)
{
    using velmora::content::testing::StandingNow;
    using velmora::content::testing::StandingWatch;
    const SamplePictures sample = SamplePicturesOf(folder, "table");
    const engine::RectInt ball{800, 400, 256, 256}, mat{780, 380, 300, 60}, inItsPlace{808, 408, 240, 240};
    struct Case {
        const char* what;
        std::vector<Drawn> later;
        const char* told;
    };
    const std::vector<Case> cases{
        {"the pony in its place on nothing", {{"skeleton:pony", inItsPlace, "pen"}},
         "shot2.png: Canvas/pen/pony at (808,408 240x240) stands on nothing at its foot, where in shot1.png Canvas/pen/ball stood on "
         "Canvas/pen/mat"},
        {"the pony in its place on the mat", {{"mat", mat, "pen"}, {"skeleton:pony", inItsPlace, "pen"}}, ""},
        {"the pony in its place on a shadow slot of its own", {{"skeleton:shadowed", inItsPlace, "pen"}}, ""},
        {"the ball moved elsewhere", {{"ball", {200, 600, 256, 256}, "pen"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandingWatch watch;
        std::set<const engine::SceneObject*> played;
        const auto isPlayed = [&](const engine::SceneObject* object) { return played.count(object) > 0; };
        EXPECT_EQ(watch.Look("shot1.png", StandingNow(sample, FrameOf({{"mat", mat, "pen"}, {"ball", ball, "pen"}}, played), isPlayed)),
                  std::vector<std::string>{});
        Step(); // the first frame's objects are gone
        const auto faults = watch.Look("shot2.png", StandingNow(sample, FrameOf(c.later, played), isPlayed));
        if (std::string(c.told).empty()) EXPECT_EQ(faults, std::vector<std::string>{});
        else
            EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.told) != std::string::npos; }))
                << ::testing::PrintToString(faults);
        Step();
    }
}

// A blank picture where the game shows something: an image with no picture left white (the
// engine's plain square), on the screen or on a ball's picture, and a skeleton with no slot to
// draw, of the interface or of the world, are told, each named; faded out, switched off, off the
// screen, a card's plain face that holds its picture, a mask's shape, a panel of its own colour,
// or a rig whose thing a picture that follows it draws, not.
TEST_F(FramePlacesTest, ABlankPictureShownIsTold)
{
    using velmora::content::testing::BlankPicturesAmong;
    using velmora::content::testing::GameObjectsNow;
    struct Case {
        const char* what;
        std::function<void(engine::Transform* canvas)> build;
        const char* told;
    };
    const auto plain = [](engine::Transform* canvas, engine::Color colour) {
        auto* image = engine::test::UiRect("Podium", canvas, {650, -380}, {140, 140})->GetSceneObject()->AddComponent<engine::Image>();
        image->SetColor(colour);
        return image;
    };
    // A skeleton of the interface or of the world given its data and an atlas of its one region.
    const auto rigged = [](auto* driver, const char* json, const char* name) {
        driver->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, name));
        auto atlas = std::make_shared<engine::SkeletonAtlas>();
        atlas->Add("solid", engine::test::BlankPicture("solid"));
        driver->SetAtlas(atlas);
        driver->Initialize();
        return driver;
    };
    const auto character = [&](engine::Transform* canvas, const char* json) {
        return rigged(engine::test::UiRect("Character", canvas, {-650, 200}, {220, 220})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>(),
                      json, "character");
    };
    // What a case makes in the world, gone with its canvas.
    std::vector<engine::SceneObject*> inTheWorld;
    const auto worldObject = [&](const char* name, engine::Vector3 at) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        inTheWorld.push_back(object);
        object->GetTransform()->SetPosition(at);
        return object;
    };
    // A world thing's picture, a hundred pixels across about its place.
    const auto pictureOf = [](engine::SceneObject* thing, const char* sprite) {
        thing->GetTransform()->SetLocalScale({100, 100, 1});
        auto* picture = thing->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite(engine::test::BlankPicture(sprite));
        return picture;
    };
    const auto worldThing = [&](const char* json, engine::Vector3 at) {
        return rigged(worldObject("Frog", at)->AddComponent<engine::SkeletonAnimation>(), json, "frog");
    };
    // A ball's picture with a child over it, as a shooter's ball and its pattern.
    const auto ball = [](engine::Transform* canvas) {
        auto* picture = engine::test::UiRect("Ball", canvas, {-300, 0}, {120, 120})->GetSceneObject()->AddComponent<engine::Image>();
        picture->SetSprite(engine::test::BlankPicture("disc"));
        return engine::test::UiRect("Pattern", picture->GetTransform(), {0, 0}, {80, 80})->GetSceneObject()->AddComponent<engine::Image>();
    };
    constexpr const char* kNoSlots = R"({"bones": [{"name": "root"}], "slots": []})";
    const std::vector<Case> cases{
        {"a pattern left with no picture on a ball's", [&](engine::Transform* canvas) { ball(canvas); },
         "Canvas/Ball/Pattern at (620,500 80x80) is an image with no picture, drawn as a plain white square"},
        {"a pattern on a ball's picture", [&](engine::Transform* canvas) { ball(canvas)->SetSprite(engine::test::BlankPicture("stripes")); }, ""},
        {"a mask's shape on a ball's picture", [&](engine::Transform* canvas) { ball(canvas)->GetSceneObject()->AddComponent<engine::Mask>(); },
         ""},
        {"a skeleton in the world with no slot", [&](engine::Transform*) { worldThing(kNoSlots, {400, 300, 0}); },
         "Frog (the skeleton frog) is shown but has no slot to draw: it paints nothing"},
        {"a skeleton in the world with no slot, faded out",
         [&](engine::Transform*) { worldThing(kNoSlots, {400, 300, 0})->SetColor(engine::Color(1, 1, 1, 0)); }, ""},
        {"a skeleton in the world with no slot, off", [&](engine::Transform*) { worldThing(kNoSlots, {400, 300, 0})->SetEnabled(false); }, ""},
        {"a skeleton in the world with no slot, its thing inactive",
         [&](engine::Transform*) { worldThing(kNoSlots, {400, 300, 0})->GetSceneObject()->SetActive(false); }, ""},
        {"a skeleton in the world with no slot, off the screen", [&](engine::Transform*) { worldThing(kNoSlots, {-400, 300, 0}); }, ""},
        {"a skeleton in the world with a slot", [&](engine::Transform*) { worldThing(kPony, {400, 300, 0}); }, ""},
        {"a skeleton in the world with no slot, under the interface's backdrop",
         [&](engine::Transform* canvas) {
             worldThing(kNoSlots, {400, 300, 0});
             engine::test::UiRect("Backdrop", canvas, {0, 0}, {1920, 1080})
                 ->GetSceneObject()
                 ->AddComponent<engine::Image>()
                 ->SetSprite(engine::test::BlankPicture("meadow"));
         },
         ""},
        {"a skeleton in the world with no slot, on a backdrop of the world",
         [&](engine::Transform*) {
             worldThing(kNoSlots, {400, 300, 0});
             pictureOf(worldObject("Meadow", {960, 540, 1}), "meadow")->GetTransform()->SetLocalScale({48000, 27000, 1});
         },
         "Frog (the skeleton frog) is shown but has no slot to draw: it paints nothing"},
        {"a rig of bones in the world on its own thing's picture",
         [&](engine::Transform*) { pictureOf(worldThing(kNoSlots, {400, 300, 0})->GetSceneObject(), "frog"); }, ""},
        {"a rig of bones in the world on its own thing's picture, faded out",
         [&](engine::Transform*) {
             pictureOf(worldThing(kNoSlots, {400, 300, 0})->GetSceneObject(), "frog")->SetColor(engine::Color(1, 1, 1, 0));
         },
         "Frog (the skeleton frog) is shown but has no slot to draw: it paints nothing"},
        {"a rig of bones in the world whose thing a picture that follows it draws",
         [&](engine::Transform*) {
             worldThing(kNoSlots, {400, 300, 0});
             pictureOf(worldObject("Cart", {400, 300, 0}), "cart");
         },
         ""},
        {"an image with no picture", [&](engine::Transform* canvas) { plain(canvas, engine::Color(1, 1, 1, 1)); },
         "Canvas/Podium at (1540,90 140x140) is an image with no picture, drawn as a plain white square"},
        {"an image with no picture, faded out", [&](engine::Transform* canvas) { plain(canvas, engine::Color(1, 1, 1, 0)); }, ""},
        {"an image with no picture, off",
         [&](engine::Transform* canvas) { plain(canvas, engine::Color(1, 1, 1, 1))->GetSceneObject()->SetActive(false); }, ""},
        {"a panel of its own colour", [&](engine::Transform* canvas) { plain(canvas, engine::Color(0.2f, 0.4f, 0.8f, 1)); }, ""},
        {"a card's plain face holding its picture",
         [&](engine::Transform* canvas) {
             auto* face = plain(canvas, engine::Color(1, 1, 1, 1));
             engine::test::UiRect("Picture", face->GetTransform(), {0, 0}, {100, 100})
                 ->GetSceneObject()
                 ->AddComponent<engine::Image>()
                 ->SetSprite(engine::test::BlankPicture("apple"));
         },
         ""},
        {"a skeleton with no slot", [&](engine::Transform* canvas) { character(canvas, kNoSlots); },
         "Canvas/Character (the skeleton character) is shown but has no slot to draw: it paints nothing"},
        {"a skeleton with no slot, faded out",
         [&](engine::Transform* canvas) { character(canvas, kNoSlots)->SetColor(engine::Color(1, 1, 1, 0)); }, ""},
        {"a skeleton with no slot, off", [&](engine::Transform* canvas) { character(canvas, kNoSlots)->SetEnabled(false); }, ""},
        {"a skeleton with a slot", [&](engine::Transform* canvas) { character(canvas, kPony); }, ""},
        {"a rig of bones without a slot whose picture follows them",
         [&](engine::Transform* canvas) {
             auto* rig = character(canvas, kNoSlots);
             engine::test::UiRect("Body", rig->GetTransform(), {0, 0}, {200, 200})
                 ->GetSceneObject()
                 ->AddComponent<engine::Image>()
                 ->SetSprite(engine::test::BlankPicture("body"));
         },
         ""},
        {"a skeleton whose slot the game empties for now",
         [&](engine::Transform* canvas) { character(canvas, kPony)->GetSkeleton()->Slots()[0]->SetAttachment(nullptr); }, ""},
        {"a skeleton with its slot faded out",
         [&](engine::Transform* canvas) { character(canvas, kPony)->GetSkeleton()->Slots()[0]->SetColor(engine::Color(1, 1, 1, 0)); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Transform* canvas = engine::test::OverlayCanvasWithEvents("Canvas");
        c.build(canvas);
        Step();
        const auto faults = BlankPicturesAmong(GameObjectsNow());
        if (std::string(c.told).empty()) EXPECT_EQ(faults, std::vector<std::string>{});
        else
            EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.told) != std::string::npos; }))
                << ::testing::PrintToString(faults);
        engine::SceneObject::Destroy(canvas->GetSceneObject());
        for (engine::SceneObject* object : inTheWorld) engine::SceneObject::Destroy(object);
        inTheWorld.clear();
        Step();
    }
}

// A stage that says its ground line and paints none under it (the sky's gradient runs on to its
// foot): the packer refuses it, and the fixture reading the sample says so, naming the stage.
TEST_F(FramePlacesTest, AGroundLineWithNothingPaintedUnderItIsRefusedNamingTheStage)
{
    std::ofstream(folder / "games" / "table" / "Textures" / "meadow.art.json", std::ios::binary)
        << R"({"width": 480, "height": 270, "ground": 200, "gradient": {"top": "#9FDBFF", "bottom": "#8BD46E"},
               "shapes": [{"rect": [110, 190, 260, 60], "radius": 30, "color": "#8BD46E", "on": "ground"}]})";
    const SamplePictures sample = SamplePicturesOf(folder, "table");
    ASSERT_EQ(sample.faults.size(), 1u);
    EXPECT_EQ(sample.faults[0], "Textures/meadow.art.json says its ground begins at 200, but paints no ground at (0.5,201.5): paint its "
                                "ground from that line to its foot across its width");
}

// A sun put back on the ground of a stage the packer lays: the packer refuses the stage, and the
// fixture reading the sample says so, naming the stage and the sun.
TEST_F(FramePlacesTest, ASunMarkedAsStandingOnTheGroundIsRefusedNamingTheStageAndTheSun)
{
    std::ofstream(folder / "games" / "table" / "Textures" / "meadow.art.json", std::ios::binary)
        << R"({"width": 480, "height": 270, "ground": 200, "gradient": {"top": "#9FDBFF", "bottom": "#8BD46E"},
               "shapes": [{"emoji": "sun", "at": [240, 210], "size": 50, "on": "ground"}, {"rect": [0, 200, 480, 70], "color": "#8BD46E"}]})";
    const SamplePictures sample = SamplePicturesOf(folder, "table");
    ASSERT_EQ(sample.faults.size(), 1u);
    EXPECT_EQ(sample.faults[0], "Textures/meadow.art.json: shape 0 (emoji sun) says it stands on the ground, but it is a thing of the "
                                "sky: lay it above the ground line and say \"on\": \"sky\"");
}

} // namespace
} // namespace velmora::content::test
