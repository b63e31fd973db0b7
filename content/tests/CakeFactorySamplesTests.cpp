// The cake factory and the cupcake game, each played by its fixture: under the in-game canvas up to
// its back press (a shot mid-play whose layers are asserted where they stand), and down the menu
// road to the back button without a finish.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Scenario.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <fstream>

namespace Velmora::Cli::test {
namespace {

namespace Cakes = GameContents::LantorixManagementCompany_tap_d7d0f74b;

class CakeFactorySampleTest : public SampleFixtureTest {
protected:
    // The sample's fixture without its back press: the game stays open to be looked at.
    void StartWithoutBack(const std::string& id)
    {
        namespace fs = std::filesystem;
        const fs::path source = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
        _fixture = engine::test::MakeTempDir("velmora-" + id) / "play.input";
        std::ifstream in(source);
        std::ofstream out(_fixture);
        for (std::string line; std::getline(in, line);)
            if (line.find("BackButton") == std::string::npos) out << line << "\n";
        out.close();
        StartFixture(id, _fixture);
    }

    // Steps until the script has played, calling `each` after every frame.
    std::optional<int> Run(int maxFrames, const std::function<void()>& each)
    {
        std::optional<int> status;
        for (int counted = 0; counted < maxFrames && !status;) {
            if (StepCounted()) ++counted;
            status = launcher->ExitStatus();
            each();
        }
        return status;
    }

    void TearDown() override
    {
        if (!_fixture.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(_fixture.parent_path(), ec);
        }
        SampleFixtureTest::TearDown();
    }

    // Down the menu road to the back button: one back click, no finish.
    void LeaveByBack(const std::string& id, int maxFrames)
    {
        namespace fs = std::filesystem;
        Backs() = 0;
        GameEventManager::OnButtonBackClick().Add(&CountBack);
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, maxFrames);
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
        EXPECT_TRUE(FinishFrames().empty());
        EXPECT_EQ(Backs(), 1);
        launcher.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    static int& Backs()
    {
        static int n = 0;
        return n;
    }
    static void CountBack() { ++Backs(); }

    std::filesystem::path _fixture;
};

bool Active(const engine::Component* c) { return c && c->GetSceneObject()->ActiveInHierarchy(); }

TEST_F(CakeFactorySampleTest, TheCakeFixtureMakesOneTwoTierCakeAndBeginsTheNextWithoutAFinish)
{
    StartWithoutBack("tap_cake_factory");
    if (HasFatalFailure()) return;
    bool shot = false;
    int cakes = 0, gameFrames = 0;
    bool doughWasActive = false;
    const auto status = Run(4000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Cakes::GameScenario>();
        if (!game) return;
        const bool dough = Active(game->cakeStanok.Get());
        // The first voice lasts 1.5 s from the game's first frame.
        if (++gameFrames < 80) { EXPECT_FALSE(game->Listening()) << "a press during the first voice is not heard"; }
        if (dough && !doughWasActive) {
            ++cakes;
            // The voice is over: the repetition press is heard, and a replay takes it away until
            // the voice has played again.
            EXPECT_TRUE(game->Listening());
            if (cakes == 1) {
                GameEventManager::TriggerButtonRepetitionClick();
                EXPECT_FALSE(game->Listening()) << "taken away while the replay plays";
            }
        }
        doughWasActive = dough;
        // Shot as the fruit machine stands at work: both tiers and both creams are on the cake.
        auto* fruit = game->fruitStanok.Get();
        if (shot || !Active(fruit) || std::abs(fruit->GetTransform()->Position().x - game->CenterPosition().x) > 1) return;
        shot = true;
        auto* right = game->rightCake.Get();
        ASSERT_NE(right, nullptr);
        ASSERT_NE(right->cakeObject, nullptr);
        const auto& screen = Shoot("tap_cake_factory-two-tiers.png");
        for (const char* name : {"RightBody", "RightCream", "RightTier", "RightTierCream", "FruitButton1"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        // The left cake's dough (the second press, button 2) is the upper tier; the right one's
        // (button 1) the lower; the creams are buttons 0 and 2.
        EXPECT_EQ(right->bodyImage->GetSprite(), right->cakeObject->Body[1]);
        EXPECT_EQ(right->secondBodyImage->GetSprite(), right->cakeObject->SecondBody[2]);
        EXPECT_EQ(right->creamImage->GetSprite(), right->cakeObject->Cream[0]);
        EXPECT_EQ(right->secondCreamImage->GetSprite(), right->cakeObject->SecondCream[2]);
        EXPECT_FALSE(Active(game->leftCake->bodyImage.Get())) << "the upper tier left the left cake";
        auto upper = engine::testing::ScreenRectOf(engine::SceneObject::Find("RightTier"));
        auto lower = engine::testing::ScreenRectOf(engine::SceneObject::Find("RightBody"));
        ASSERT_TRUE(upper && lower);
        // Screen rectangles count from the bottom.
        EXPECT_GT(upper->y, lower->y + lower->height / 2) << "the upper tier stands above the lower";
        // The fruit machine's three colour keys stand clear above the cake's top, its upper
        // tier and cream in sight under them.
        auto top = engine::testing::ScreenRectOf(engine::SceneObject::Find("RightTierCream"));
        ASSERT_TRUE(top);
        for (const char* key : {"FruitButton0", "FruitButton1", "FruitButton2"}) {
            auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(key));
            ASSERT_TRUE(rect) << key;
            EXPECT_GT(rect->y, top->y + top->height) << key << " stands above the cake";
        }
        EXPECT_TRUE(game->Listening()) << "the repetition press is heard while the cake is made";
    });
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(shot);
    EXPECT_EQ(cakes, 2) << "one cake made, the second begun";
    EXPECT_TRUE(FinishFrames().empty()) << "the factory never finishes";
    auto* game = engine::SceneObject::FindObjectOfType<Cakes::GameScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Active(game->rightCake->fruitImage.Get())) << "the new cake starts bare";
    EXPECT_GE(log->Count("Start helper"), 1);
    EXPECT_FALSE(log->Contains("[Cake]")) << "the scene's picture lists are whole";
    EXPECT_FALSE(log->Contains("[StanokController]")) << "every machine has its skins and data";
    EXPECT_FALSE(log->Contains("has no atlas"));
    ExpectNoErrorLogged();
}

TEST_F(CakeFactorySampleTest, TheCakeFixtureLeavesByTheBackButtonDownTheMenuRoad) { LeaveByBack("tap_cake_factory", 6000); }

TEST_F(CakeFactorySampleTest, TheCupcakeFixtureMakesOneCupcakeAndBeginsTheNextWithoutAFinish)
{
    StartWithoutBack("tap_cupcakes");
    if (HasFatalFailure()) return;
    bool shot = false;
    int cupcakes = 0;
    bool doughWasActive = false;
    const auto status = Run(4000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Cakes::SecondGame>();
        if (!game) return;
        const bool dough = Active(game->cakeStanok.Get());
        if (dough && !doughWasActive) ++cupcakes;
        doughWasActive = dough;
        // Shot once the fruit has dropped, while the fruit machine is still there.
        auto* cake = game->cupcake.Get();
        if (shot || !cake || !Active(cake->fruitImage.Get()) || !Active(game->fruitStanok.Get())) return;
        shot = true;
        const auto& screen = Shoot("tap_cupcakes-decorated.png");
        for (const char* name : {"CupcakeBake", "CupcakeCream", "CupcakeFruit", "CupcakeFront"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_EQ(cake->bakeImage->GetSprite(), cake->cupcakeData.Baked[0]) << "baked from the dough of button 0";
        EXPECT_EQ(cake->creamImage->GetSprite(), cake->cupcakeData.Cream[1]);
        EXPECT_EQ(cake->fruitImage->GetSprite(), cake->cupcakeData.Fruit[2]);
        EXPECT_FALSE(Active(cake->doughImage.Get())) << "the dough gave way to the baked cupcake";
    });
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(shot);
    EXPECT_EQ(cupcakes, 2) << "one cupcake made, the second begun";
    EXPECT_TRUE(FinishFrames().empty()) << "the cupcake game never finishes";
    EXPECT_FALSE(log->Contains("[Cake]"));
    EXPECT_FALSE(log->Contains("[StanokController]"));
    ExpectNoErrorLogged();
}

TEST_F(CakeFactorySampleTest, TheCupcakeFixtureLeavesByTheBackButtonDownTheMenuRoad) { LeaveByBack("tap_cupcakes", 6000); }

} // namespace
} // namespace Velmora::Cli::test
