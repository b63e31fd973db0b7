// The tap kit's samples, each played by its own fixture to one finish: by itself, with a shot
// of the field mid-way, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/OblasterCompany_tap_TapType1/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <cstdlib>
#include <set>

namespace Velmora::Cli::test {
namespace {

using CoversController = GameContents::OblasterCompany_tap_TapType1::GameController;

class TapSampleTest : public SampleFixtureTest {};

int Distance(engine::Color32 a, engine::Color32 b)
{
    return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b));
}

struct CoversCase {
    std::string id;
    bool ordered;
};

class CoversSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<CoversCase> {};

// Half the covers lifted: the found pictures sit in the bar or fly there, the closed covers
// stand out from the field.
TEST_P(CoversSampleTest, ItsFixtureFindsTheTenPicturesToOneFinish)
{
    const auto& param = GetParam();
    bool shot = false;
    std::vector<int> slots;
    PlayFixture(param.id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<CoversController>();
        if (!controller || !controller->Playing()) return;
        if (shot || controller->Items().size() > 5) return;
        auto* bar = controller->GetBar();
        if (!bar || bar->Count < 4) return;
        shot = true;
        auto screen = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (param.id + "-midway.png")));
        std::set<uint32_t> colours;
        for (int y = 0; y < screen->Height(); y += 16)
            for (int x = 0; x < screen->Width(); x += 16) {
                const auto c = screen->Texel(x, y);
                colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        EXPECT_GT(colours.size(), 20u) << "a picture, not one colour";
        // A cover still closed differs from the cell frame of an opened one.
        int closed = 0;
        for (auto& cover : controller->Covers()) {
            if (!cover->View() || !cover->View()->ActiveSelf()) continue;
            EXPECT_TRUE(engine::testing::Shows(*screen, cover->View())) << cover->View()->Name();
            ++closed;
        }
        EXPECT_GT(closed, 0);
        EXPECT_TRUE(engine::testing::Shows(*screen, bar->View())) << "the bar";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached five pictures found";
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_EQ(log->Count("SpriteAtlas has loaded."), 1);
    EXPECT_TRUE(log->Contains("Game Type: tap : " + param.id));
    EXPECT_TRUE(log->Contains("Sprites are added: _coverSprites: 2 _itemSprites: 10 _shadowSprites: 10"));
    ExpectNoSecondFinish();
}

TEST_P(CoversSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 12000); }

INSTANTIATE_TEST_SUITE_P(Covers, CoversSampleTest,
                         ::testing::Values(CoversCase{"tap_covers_numbers", true}, CoversCase{"tap_covers_fun", false}),
                         [](const auto& info) { return info.param.id; });

} // namespace
} // namespace Velmora::Cli::test
