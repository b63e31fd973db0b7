// The colour games' samples, each played by its own fixture to one finish: by itself, with a shot
// mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/Coloring_pick_the_colour/ColorsGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "protocol/testing/HubRecorder.h"

namespace Velmora::Cli::test {
namespace {

class ColourGameSampleTest : public SampleFixtureTest {};

TEST_F(ColourGameSampleTest, PickColourFixturePaintsEveryPictureAndFinishesOnce)
{
    const std::string id = "coloring_pick_colour";
    HubTesting::HubRecorder hub;
    bool shot = false;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* blue = engine::SceneObject::Find("PictureBlue");
        auto* potObj = engine::SceneObject::Find("PotBlue");
        auto* pot = potObj ? potObj->GetComponent<GameContents::Coloring_pick_the_colour::ColorsTypeElmnt>() : nullptr;
        if (shot || !blue || !pot || !pot->isDone) return;
        // The blue picture has taken its colour; the blue pot has faded out.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        const auto path = engine::testing::BinaryDir() / "screenshots" / "coloring_pick_colour-painted.png";
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(path));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"PictureBlue", "PictureRed", "PotRed", "PotGreen"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        auto frame = engine::testing::LoadPicture(path);
        auto rect = engine::testing::ScreenRectOf(blue);
        auto red = engine::testing::ScreenRectOf(engine::SceneObject::Find("PictureRed"));
        ASSERT_TRUE(frame && rect && red);
        const auto painted = frame->GetPixel(rect->x + rect->width / 2, rect->y + rect->height / 2);
        EXPECT_GT(painted.b, 0.7f) << "the picture is painted blue";
        EXPECT_LT(painted.r, 0.5f);
        const auto white = frame->GetPixel(red->x + red->width / 2, red->y + red->height / 2);
        EXPECT_GT(white.r, 0.9f) << "the red picture still waits white";
        EXPECT_GT(white.b, 0.9f);
        EXPECT_FALSE(engine::testing::Shows(screen, "PotBlue")) << "the blue pot has faded out";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the blue picture was painted";
    for (const char* name : {"PictureRed", "PictureYellow", "PictureGreen"}) {
        auto* obj = engine::SceneObject::Find(name);
        if (!obj) continue;
        EXPECT_TRUE(obj->GetComponent<GameContents::Coloring_pick_the_colour::ColorsAcceptElmnt>()->complite) << name;
    }
    EXPECT_GE(hub.Count("showRepeat"), 4) << "every colour asked shows the repeat button";
    ExpectNoSecondFinish();
}

TEST_F(ColourGameSampleTest, PickColourFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("coloring_pick_colour", 6000); }

} // namespace
} // namespace Velmora::Cli::test
