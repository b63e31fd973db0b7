// The master-scenario lessons, each played by its own fixture to one finish: by itself, with a shot
// of the teacher presenting an item on its card, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/LantorixManagement_introduction_4edff116/FarmLesson.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>

namespace Velmora::Cli::test {
namespace {

using Farm = GameContents::LantorixManagement_introduction_4edff116::FarmIntroductionGameScenario;

class MasterLessonsSampleTest : public SampleFixtureTest {};

// The farm: the chicken chosen first (its second tap counting for nothing), then the cow and the
// sheep; shot while the cow is presented with its product, the chicken gone and the sheep still
// waiting; three rounds, the goodbye, one finish.
TEST_F(MasterLessonsSampleTest, TheFarmFixtureChoosesThreeAnimalsToOneFinish)
{
    const std::string id = "introduction_farm";
    bool shot = false;
    int presenting = 0;
    int rounds = 0;
    engine::Ref<Farm> seen;
    PlayFixture(id, false, nullptr, 10000, [&] {
        if (auto* farm = engine::SceneObject::FindObjectOfType<Farm>()) seen = farm;
        if (!seen) return;
        rounds = std::max(rounds, seen->iteration);
        auto* cow = seen->_selectableFruitElmnt[0].Get();
        if (shot || seen->iteration != 1 || !cow || !cow->isDone || ++presenting < 300) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-card.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* drawn : {"CardPicture", "CardPlate", "CardProduct", "TeacherRig", "AnimalRig_sheep", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, drawn)) << drawn;
        EXPECT_FALSE(engine::testing::Shows(screen, "AnimalRig_chicken")) << "presented first, gone";
        EXPECT_FALSE(engine::testing::Shows(screen, "AnimalRig_cow")) << "faded out as its card came up";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 3) << "three presentations, the second tap on the chicken not counted";
    EXPECT_EQ(log->Count("FarmIntroductionGameScenario: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterLessonsSampleTest, TheFarmFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_farm", 12000); }

} // namespace
} // namespace Velmora::Cli::test
