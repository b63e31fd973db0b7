// The cooking samples, endless games played by their fixtures down the menu road and left with
// the shell's back button: the burger through two burgers, shot with layers in the food and the
// next step's ingredients on the plates.
#include "content/tests/SampleFixture.h"

#include "GameContents/cooking_kit/CookingKit.h"
#include "GameContents/cooking_kit/FoodManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
using GameContents::CookingKit::DropSlot;
using GameContents::CookingKit::FoodManager;

class CookingSampleTest : public SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        GameEventManager::OnButtonBackClick().Add(&CountBack);
        DropSlot::NextFood.Add(&CountFood);
        Backs() = 0;
        Foods() = 0;
    }
    void TearDown() override
    {
        DropSlot::NextFood.Remove(&CountFood);
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        SampleFixtureTest::TearDown();
    }
    static int& Backs()
    {
        static int n = 0;
        return n;
    }
    static int& Foods()
    {
        static int n = 0;
        return n;
    }
    static void CountBack() { ++Backs(); }
    static void CountFood() { ++Foods(); }
};

TEST_F(CookingSampleTest, TheBurgerIsBuiltTwiceAndLeftByBack)
{
    const std::string id = "cooking_burger";
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    bool shot = false;
    const auto status = RunDownTheMenuRoad(id, folder, 9000, [&] {
        auto* manager = engine::SceneObject::FindObjectOfType<FoodManager>();
        auto* piece = engine::SceneObject::Find("Piece1");
        auto* plate = engine::SceneObject::Find("Plate2");
        if (shot || !manager || manager->statesIndex != 2 || !piece || !plate || plate->GetTransform()->LocalScale().x < 1 ||
            plate->GetTransform()->ChildCount() == 0)
            return;
        auto* layer = piece->GetComponent<engine::Image>();
        if (!layer || !layer->Enabled() || piece->GetTransform()->LocalScale().x < 1) return;
        // The third step's ingredients stand on every plate, grown to their size.
        for (size_t i = 0; i < manager->plates.size(); ++i) {
            auto* tr = manager->plates[i].Get();
            if (!tr || tr->ChildCount() == 0 || tr->LocalScale().x < 1) return;
            auto* item = tr->GetChild(0)->GetSceneObject()->GetComponent<GameContents::CookingKit::DragAndDropItem>();
            if (!item || item->GetTransform()->LocalScale().x < 1 ||
                item->ingredient.DefaultImg != manager->states[2].ingredients[i].DefaultImg)
                return;
        }
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-layers.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, piece)) << "the second layer in the burger";
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Piece0"))) << "the first layer";
        for (int i = 0; i < 3; ++i) {
            auto* p = engine::SceneObject::Find("Plate" + std::to_string(i));
            EXPECT_TRUE(engine::testing::Shows(screen, p)) << "plate " << i << " with its ingredient";
            auto pr = engine::testing::ScreenRectOf(p);
            auto br = engine::testing::ScreenRectOf(piece);
            ASSERT_TRUE(pr && br);
            EXPECT_LT(pr->y + pr->height, br->y) << "the plates below the burger";
        }
    });
    EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
    EXPECT_TRUE(shot);
    EXPECT_EQ(Foods(), 2) << "two burgers were completed";
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty()) << "the cooking games never finish";
    EXPECT_EQ(Backs(), 1);
    EXPECT_GE(log->Count("burger manager task play handler"), 2) << "the task voice with each burger";
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli::test
