// The cup shuffle and the counter games, each played by its own fixture (by itself, with a shot
// mid-play whose objects are asserted where they stand, and down the menu road).
#include "content/tests/SampleFixture.h"

#include "GameContents/cup_shuffle/CupShuffle.h"
#include "GameContents/lantorix_kit/PointingHand.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Cli::test {
namespace {

class CupsCountersSampleTest : public SampleFixtureTest {
protected:
    const engine::Texture& Shoot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        return *engine::RenderTexture::ScreenBuffer();
    }
};

TEST_F(CupsCountersSampleTest, TheCupsFixtureFindsTheThingInBothRoundsToOneFinish)
{
    using GameContents::CupShuffle::CupShuffleScenario;
    using GameContents::CupShuffle::RoundController;
    bool shot = false;
    PlayFixture("tap_cups", false, nullptr, 3000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<CupShuffleScenario>();
        if (shot || !game || game->roundIteration != 0) return;
        auto* round = game->rounds[0].Get();
        // Shot while the cups stand pressable in their last places, before the press.
        if (!round || round->iteration < 2 || !round->cups[0]->canvasGroup->Interactable()) return;
        if (engine::SceneObject::Find("Cup11")->GetTransform()->Position().x < 1400) return;
        shot = true;
        const auto& screen = Shoot("tap_cups-shuffled.png");
        std::vector<engine::RectInt> cups;
        for (const char* name : {"Cup10", "Cup11", "Cup12"}) {
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
            ASSERT_TRUE(r) << name;
            cups.push_back(*r);
        }
        // The main cup went right, the green one left, the red one to the middle.
        EXPECT_LT(cups[2].x, cups[0].x);
        EXPECT_LT(cups[0].x, cups[1].x);
        EXPECT_FALSE(engine::SceneObject::Find("Thing1")) << "the ball is hidden under its cup";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<CupShuffleScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->roundIteration, 2);
    EXPECT_FALSE(game->Listening()) << "the repetition press left with the last round";
    EXPECT_FALSE(log->Contains("[CupShuffleScenario]")) << "the scene's lists are whole";
    EXPECT_FALSE(log->Contains("[RoundController]"));
    ExpectNoSecondFinish();
}

TEST_F(CupsCountersSampleTest, TheCupsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_cups", 6000); }

} // namespace
} // namespace Velmora::Cli::test
