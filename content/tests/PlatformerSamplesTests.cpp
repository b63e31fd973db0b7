// The catch games' samples, each played by its own fixture to one finish: by itself, with a shot
// mid-play of the transport, the bar and an item on its way, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/catch_base/Item.h"
#include "GameContents/catch_base/Parts.h"
#include "GameContents/catch_base/Stage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

using Stage = GameContents::CatchBase::Stage;

class PlatformerSampleTest : public SampleFixtureTest {
protected:
    // Plays the catch sample to its one finish, shooting the first frame with an item wholly on
    // the screen after a catch, and checks what it shows.
    void PlayCatch(const std::string& id)
    {
        bool shot = false;
        int most = 0;
        PlayFixture(id, false, nullptr, 6000, [&] {
            auto* stage = engine::SceneObject::FindObjectOfType<Stage>();
            if (!stage) return;
            most = std::max(most, stage->Caught());
            if (shot || !stage->startGame || stage->Caught() < 1) return;
            const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
            std::vector<engine::SceneObject*> seen;
            for (auto& item : stage->items) {
                if (!item || !item->GetSceneObject()->ActiveInHierarchy()) continue;
                auto rect = engine::testing::ScreenRectOf(item->GetSceneObject());
                if (rect && engine::testing::Inside(*rect, screen)) seen.push_back(item->GetSceneObject());
            }
            if (seen.empty()) return;
            shot = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (id + "-catch.png")));
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            auto* transport = engine::SceneObject::Find("Canvas/Transport");
            ASSERT_NE(transport, nullptr);
            EXPECT_TRUE(engine::testing::Shows(frame, transport));
            auto* bar = engine::SceneObject::Find("Canvas/Bar");
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(engine::testing::Shows(frame, bar));
            // The bar stands at the top, the transport in the band, the items ahead of it or beside it.
            auto barRect = engine::testing::ScreenRectOf(bar);
            ASSERT_TRUE(barRect);
            EXPECT_GT(barRect->y, engine::Screen::Height() * 3 / 4);
            for (auto* item : seen) {
                SCOPED_TRACE(item->Name());
                EXPECT_TRUE(engine::testing::Shows(frame, item));
            }
        });
        if (HasFatalFailure()) return;
        EXPECT_TRUE(shot);
        EXPECT_EQ(most, 5);
        ExpectNoSecondFinish();
    }
};

TEST_F(PlatformerSampleTest, TheCatchFixtureCatchesFiveToOneFinish) { PlayCatch("platformer_c02eaac0"); }

TEST_F(PlatformerSampleTest, TheCatchFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("platformer_c02eaac0", 9000); }

TEST_F(PlatformerSampleTest, TheSecondCatchFixtureCatchesFiveToOneFinish) { PlayCatch("platformer_e1156487"); }

TEST_F(PlatformerSampleTest, TheSecondCatchFixturePlaysItDownTheMenuRoad)
{
    PlayDownTheMenuRoad("platformer_e1156487", 9000);
}

} // namespace
} // namespace Velmora::Cli::test
