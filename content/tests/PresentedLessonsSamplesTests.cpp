// The letters, clock and shapes lessons, each played by its fixture to one finish: by itself,
// with a shot of its task game mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/LantorixManagement_introduction_794187b2/ShapesLesson.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

namespace Shapes = GameContents::LantorixManagement_introduction_794187b2;

class PresentedLessonsSampleTest : public SampleFixtureTest {
protected:
    // Shoots the frame into screenshots/<file> and hands back the screen to check.
    const engine::RenderTexture& Shoot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        return *engine::RenderTexture::ScreenBuffer();
    }
};

// The shapes: the square tried on the circle's hat first (it shakes home), then the circle and
// the star; shot while the first hat waits, with the hat, its three shapes and the master in its
// corner drawn; two rounds, the goodbye, one finish.
TEST_F(PresentedLessonsSampleTest, TheShapesFixtureDragsEachHatsShapeInToOneFinish)
{
    const std::string id = "introduction_shapes";
    bool shot = false;
    int waited = 0, rounds = 0;
    PlayFixture(id, false, nullptr, 15000, [&] {
        auto* scenario = engine::SceneObject::FindObjectOfType<Shapes::IntroductionGameScenario>();
        if (!scenario) return;
        rounds = std::max(rounds, scenario->iteration);
        if (shot || scenario->iteration != 1 || ++waited < 150) return;
        shot = true;
        const auto& screen = Shoot(id + "-hat.png");
        for (const char* name : {"HatRig0", "Shape0_circle", "Shape0_square", "Shape0_triangle", "MasterRig", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_FALSE(engine::testing::Shows(screen, "Shape1_star")) << "the second round waits";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(log->Count("IntroductionGameRound: "), 0);
    EXPECT_EQ(log->Count("HatElmnt: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(PresentedLessonsSampleTest, TheShapesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_shapes", 15000); }

} // namespace
} // namespace Velmora::Cli::test
