// Whichever program draws a sample (a module's lesson, a kit's, the shell's), its shots hold the
// sample's things to where its art says they belong, as the samples fixture's own shots do.
#include "engine/assets/AssetDelivery.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/testing/TestCatalog.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace velmora::content::test {
namespace {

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
                            "shot-places-sun.png: Canvas/Sun at (888,218 144x144) belongs in the sky but reaches down to y 218, 172 px below "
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

} // namespace
} // namespace velmora::content::test
