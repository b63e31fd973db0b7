// The shots' check of what lies under the in-game canvas's buttons, on a stage built by hand: a
// picture of the game's own content counts, the stage's scenery counts but for its fill, and
// only what a picture itself draws under a button makes it covered.
#include "content/tests/SampleFixture.h"

#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest-spi.h>

namespace Velmora::Cli::test {
namespace {

class CoveredPicturesTest : public SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        engine::test::StartQuietScene(*engine, 1920, 1080);
        stage = engine::test::OverlayCanvasWithEvents("Stage");
        Step();
    }

    // A picture of `size` whose texture is opaque only inside its middle `opaqueShare` (a ring
    // of see-through margin around it).
    engine::Image* Picture(const std::string& name, engine::Vector2 centre, engine::Vector2 size, float opaqueShare = 1,
                           engine::Color colour = {0.8f, 0.2f, 0.2f, 1})
    {
        auto texture = std::make_shared<engine::Texture2D>(20, 20);
        const int margin = int(std::lround(20 * (1 - opaqueShare) / 2));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= margin && x < 20 - margin && y >= margin && y < 20 - margin;
                texture->SetPixel(x, y, inside ? colour : engine::Color{0, 0, 0, 0});
            }
        texture->Apply();
        // Positions from the screen's bottom left, as the shots' rects are.
        auto* rect = engine::test::UiRect(name, stage, {centre.x - 960, centre.y - 540}, size);
        auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
        image->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 20, 20)));
        return image;
    }

    std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        for (const auto& picture : ShownPictures()) names.push_back(picture.object->Name());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::Transform* stage = nullptr;
};

TEST_F(CoveredPicturesTest, TheGamesOwnPicturesAndTheScenerysThingsCountAndItsFillDoesNot)
{
    Picture("Backdrop", {960, 540}, {1920, 1080}, 1, {0.6f, 0.8f, 1, 1});
    Picture("Band", {960, 1020}, {1920, 120}, 1, {0.5f, 0.8f, 0.4f, 1});
    auto* sun = Picture("Sun", {40, 1040}, {200, 200}, 1, {1, 0.9f, 0.2f, 1}); // runs past the top left corner
    Picture("Dot", {110, 970}, {24, 24});                                        // too small to make out
    // Wide, but inset from the screen's edges.
    auto* shelf = Picture("Shelf", {960, 980}, {1780, 160}, 1, {0.5f, 0.3f, 0.1f, 1});
    auto* card = Picture("Card", {150, 930}, {140, 140});
    // A strip of clouds laid on past the right edge, one of them in the top left corner; each
    // drawn with a clear margin round it, as a cloud is.
    auto* sky = engine::test::UiRect("Sky", stage, {0, 0}, {10, 10});
    for (float x : {150.0f, 900.0f, 1800.0f}) {
        auto* cloud = Picture("Cloud", {x, 950}, {260, 160}, 0.5f, engine::Color::White());
        cloud->GetTransform()->SetParent(sky, true);
    }
    Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Card", "Shelf"}));
    std::vector<std::string> scenery;
    for (const auto& picture : SceneryPictures()) scenery.push_back(picture.object->Name());
    std::sort(scenery.begin(), scenery.end());
    EXPECT_EQ(scenery, (std::vector<std::string>{"Backdrop", "Band", "Cloud", "Cloud", "Cloud", "Sun"}));

    // Under the back button: the card and the shelf, the sun and the cloud painted there; the
    // backdrop and the band, one colour across the button, are its fill.
    const auto said = [&] {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            ExpectClearOfCanvasButtons("probe.png");
        }
        std::vector<std::string> named;
        for (int i = 0; i < results.size(); ++i) {
            const std::string message = results.GetTestPartResult(i).message();
            for (const char* name : {"Backdrop", "Band", "Sun", "Cloud", "Card", "Shelf", "Dot"})
                if (message.find(std::string("Stage/") + name + " at") != std::string::npos ||
                    message.find(std::string("Stage/Sky/") + name + " at") != std::string::npos)
                    named.push_back(name);
        }
        std::sort(named.begin(), named.end());
        named.erase(std::unique(named.begin(), named.end()), named.end());
        return named;
    };
    EXPECT_EQ(said(), (std::vector<std::string>{"Card", "Cloud", "Shelf", "Sun"}));
    for (auto* picture : {card, shelf, sun}) picture->GetSceneObject()->SetActive(false);
    sky->GetChild(0)->GetSceneObject()->SetActive(false);
    Step();
    EXPECT_EQ(said(), std::vector<std::string>{});

    // Two clouds alone, both on the screen, are things to see.
    engine::Object::Destroy(sky->GetChild(2)->GetSceneObject());
    sky->GetChild(0)->GetSceneObject()->SetActive(true);
    for (auto* picture : {card, shelf}) picture->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Card", "Cloud", "Cloud", "Shelf"}));
}

// A shelf of the scenery from the screen's top to its bottom, in one flat colour: it paints every
// row under the back button alike, as a sky does, and is a thing all the same.
TEST_F(CoveredPicturesTest, AShelfOfTheSceneryCountsWholeWhateverItsColour)
{
    Picture("Backdrop", {960, 540}, {1920, 1080}, 1, {0.6f, 0.8f, 1, 1});
    auto* shelf = Picture("Shelf", {120, 540}, {300, 1080}, 1, {0.55f, 0.43f, 0.39f, 1});
    Step();
    std::vector<std::string> scenery;
    for (const auto& picture : SceneryPictures()) scenery.push_back(picture.object->Name());
    std::sort(scenery.begin(), scenery.end());
    ASSERT_EQ(scenery, (std::vector<std::string>{"Backdrop", "Shelf"}));
    EXPECT_NONFATAL_FAILURE(ExpectClearOfCanvasButtons("probe.png"), "the scenery Stage/Shelf at");

    // Its top lowered below the buttons, nothing is said.
    shelf->GetSceneObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({120 - 960, -300});
    Step();
    ExpectClearOfCanvasButtons("probe.png");
}

TEST_F(CoveredPicturesTest, APictureIsCoveredByWhatItDrawsUnderAButtonNotByItsRect)
{
    const auto buttons = CanvasButtons();
    ASSERT_FALSE(buttons.empty());
    const engine::RectInt back = buttons.front().second;
    ASSERT_EQ(buttons.front().first, "BackButton");
    // A card on the back button's place, and a ring whose see-through margin alone reaches it.
    auto* card = Picture("Card", {float(back.x + back.width / 2), float(back.y + back.height / 2)}, {140, 140});
    auto* ring = Picture("Ring", {float(back.x + back.width + 160), float(back.y - 120)}, {560, 560}, 0.5f);
    Step();
    const auto shown = ShownPictures();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& picture : shown) {
        ASSERT_TRUE(engine::testing::Overlap(picture.rect, back)) << picture.object->Name();
        const int drawn = PixelsDrawnIn(picture, back);
        if (picture.drawn == card) { EXPECT_GT(drawn, back.width * back.height / 2); }
        if (picture.drawn == ring) { EXPECT_EQ(drawn, 0) << "its margin lets the stage show through"; }
    }
    EXPECT_NONFATAL_FAILURE(ExpectClearOfCanvasButtons("probe.png"), "Stage/Card at");

    // Hidden under another picture of the game, the card draws nothing there either.
    Picture("Lid", {float(back.x + back.width / 2), float(back.y + back.height / 2)}, {200, 200});
    card->GetTransform()->SetAsFirstSibling();
    Step();
    for (const auto& picture : ShownPictures())
        if (picture.drawn == card) { EXPECT_EQ(PixelsDrawnIn(picture, back), 0); }

    // Moved clear of the buttons, nothing is said.
    card->GetSceneObject()->SetActive(false);
    engine::SceneObject::Find("Lid")->SetActive(false);
    Step();
    ExpectClearOfCanvasButtons("probe.png");
}

// A shot's card under the back button is told once it stands still, or has lain there half a
// second on its way; not when it slides clear, nor when it is gone a frame later. With no look
// after the shot, it is told as shot.
TEST_F(CoveredPicturesTest, ACardOnItsWayUnderAKeyIsToldOnlyWhereItStays)
{
    const auto buttons = CanvasButtons();
    ASSERT_FALSE(buttons.empty());
    const engine::RectInt back = buttons.front().second;
    struct Way {
        const char* what;
        engine::Vector2 step; // its move each frame after the shot
        int frames;           // frames looked at
        bool gone, told;
    };
    const Way ways[] = {{"standing", {0, 0}, 1, false, true},
                        {"sliding clear", {0, -20}, 10, false, false},
                        {"swaying under the key", {1, 0}, kFaultHeldFrames + 1, false, true},
                        {"gone", {0, 0}, 1, true, false}};
    for (const Way& way : ways) {
        auto* card = Picture("Card", {float(back.x + back.width / 2), float(back.y + back.height / 2)}, {140, 140});
        auto* rect = card->GetSceneObject()->GetComponent<engine::RectTransform>();
        Step();
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            HoldTillStill(CanvasButtonFaultsNow("probe.png"), true);
            EXPECT_EQ(results.size(), 0) << "nothing told at the shot";
            if (way.gone) engine::Object::Destroy(card->GetSceneObject());
            for (int i = 0; i < way.frames; ++i) {
                if (!way.gone) rect->SetAnchoredPosition(rect->AnchoredPosition() + way.step);
                Step();
                LookAtFaultsInMotion(false);
            }
        }
        EXPECT_TRUE(_faultsInMotion.empty()) << way.what << ": still waiting to be told";
        _faultsInMotion.clear();
        int told = 0;
        for (int i = 0; i < results.size(); ++i)
            told += std::string(results.GetTestPartResult(i).message()).find("probe.png: Stage/Card at") != std::string::npos;
        EXPECT_EQ(told, way.told ? 1 : 0) << way.what;
        if (!way.gone) engine::Object::Destroy(card->GetSceneObject());
        Step();
    }
    // A shot with no look after it.
    auto* card = Picture("Card", {float(back.x + back.width / 2), float(back.y + back.height / 2)}, {140, 140});
    Step();
    HoldTillStill(CanvasButtonFaultsNow("probe.png"), true);
    EXPECT_NONFATAL_FAILURE(LookAtFaultsInMotion(true), "probe.png: Stage/Card at");
    engine::Object::Destroy(card->GetSceneObject());
}

// A host drawn by its skeleton whose rect stands clear of the back button while its head (an
// attachment on a bone reaching up and left out of the rect) lies over the button.
TEST_F(CoveredPicturesTest, AHostDrawnByItsSkeletonIsCoveredWhereItsAttachmentsReach)
{
    const auto buttons = CanvasButtons();
    ASSERT_FALSE(buttons.empty());
    const engine::RectInt back = buttons.front().second;
    ASSERT_EQ(buttons.front().first, "BackButton");
    constexpr const char* kOwl = R"({
      "bones": [{"name": "root"}, {"name": "neck", "parent": "root", "x": -200, "y": 200}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                {"name": "head", "bone": "neck", "attachment": "head"}],
      "skins": {"default": {"body": {"body": {"path": "feathers", "width": 160, "height": 160}},
                            "head": {"head": {"path": "feathers", "width": 200, "height": 200}}}}
    })";
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetPixels32(std::vector<engine::Color32>(16, engine::Color32(120, 80, 40, 255)));
    texture->Apply();
    auto atlas = std::make_shared<engine::SkeletonAtlas>();
    atlas->Add("feathers", engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4)));
    // The rect's centre 200 right of and 200 below the button's: the head's centre on it.
    const engine::Vector2 centre{float(back.x + back.width / 2 + 200), float(back.y + back.height / 2 - 200)};
    auto* rect = engine::test::UiRect("Owl", stage, {centre.x - 960, centre.y - 540}, {160, 160});
    auto* owl = rect->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
    owl->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kOwl, "owl"));
    owl->SetAtlas(atlas);
    owl->Initialize();
    Step();
    ASSERT_FALSE(engine::testing::Overlap(*engine::testing::ScreenRectOf(owl->GetSceneObject(), false), back));

    const auto shown = ShownPictures();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].drawn, owl);
    // Its drawn reach: the body's 160 round the centre and the head's 200 round (-200, 200).
    EXPECT_NEAR(shown[0].rect.x, centre.x - 300, 1);
    EXPECT_NEAR(shown[0].rect.y + shown[0].rect.height, centre.y + 300, 1);
    EXPECT_GT(PixelsDrawnIn(shown[0], back), back.width * back.height / 2);
    EXPECT_NONFATAL_FAILURE(ExpectClearOfCanvasButtons("probe.png"), "Stage/Owl at");

    // Moved on so its head too stands clear, nothing is said.
    rect->SetAnchoredPosition({centre.x - 960 + 200, centre.y - 540 - 200});
    Step();
    ExpectClearOfCanvasButtons("probe.png");
}

} // namespace
} // namespace Velmora::Cli::test
