// The pipes game's names in its scene documents: the kit's chain in the single game's form, the
// taps following this game's own blocker signal.
#include "GameContents/games/tap/LantorixManagement_tap_0cf37d05/Register.h"
#include "GameContents/kits/lantorix_kit/Pipes.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

namespace GameContents::LantorixManagement_tap_0cf37d05::test {
namespace {

class PipesModuleTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Register(engine->GetRegistry());
    }
    engine::Component* Make(const std::string& type, const std::string& name)
    {
        return engine->GetRegistry().CreateComponent(kTypePrefix + "." + type, *Node(name, {0, 0, 0}));
    }
};

TEST_F(PipesModuleTest, ItsNamesMakeTheSingleGamesPiecesChainScenarioAndHand)
{
    auto* pipe = dynamic_cast<LantorixKit::SkinnedPipe*>(Make("Pipe", "Pipe0"));
    ASSERT_NE(pipe, nullptr);
    EXPECT_TRUE(pipe->form.skeletonSkins);
    EXPECT_FLOAT_EQ(pipe->form.firstTurnWait, 3.0f);
    auto* chain = dynamic_cast<LantorixKit::PipeParent*>(Make("PipeParent", "Pipes"));
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->form.waterPieceByPiece);
    auto* game = dynamic_cast<LantorixKit::PipeGameScenario*>(Make("PipeGameScenario", "Game"));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->form.wholeGame);
    EXPECT_EQ(game->blockerRaycast, &BlockerRaycast());
    EXPECT_NE(dynamic_cast<LantorixKit::Helper22*>(Make("Helper22", "Hand")), nullptr);
    // The scenario hears this game's blocker while it is enabled, and no longer once destroyed.
    game->_graphicRaycaster = raycaster;
    BlockerRaycast().Raise(false);
    EXPECT_FALSE(raycaster->Enabled());
    BlockerRaycast().Raise(true);
    EXPECT_TRUE(raycaster->Enabled());
    engine::Object::Destroy(game->GetSceneObject());
    Step();
    BlockerRaycast().Raise(false);
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_EQ(BlockerRaycast().Count(), 0u);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_0cf37d05::test
