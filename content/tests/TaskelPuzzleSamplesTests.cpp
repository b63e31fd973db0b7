// The doctor, picture and find-the-objects samples, each played by its own fixture to one
// finish: by itself, with a shot mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/TaskelCompany_puzzles_8c237404/BoneDrag.h"
#include "GameContents/TaskelCompany_puzzles_8c237404/BoneSlot.h"
#include "GameContents/TaskelCompany_puzzles_8c237404/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

class TaskelPuzzleSampleTest : public SampleFixtureTest {
protected:
    bool Shoot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        return engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file);
    }
};

TEST_F(TaskelPuzzleSampleTest, DoctorFixtureTreatsTheLegToOneFinish)
{
    using Doctor = GameContents::TaskelCompany_puzzles_8c237404::GameController;
    using GameContents::TaskelCompany_puzzles_8c237404::BoneDrag;
    const std::string id = "puzzles_doctor";
    bool shot = false;
    int settled = 0, mostTools = 0;
    PlayFixture(id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Doctor>();
        if (!controller) return;
        mostTools = std::max(mostTools, controller->CurrentId());
        // Two bones settled in their slots, the third still below them.
        if (shot || controller->Progress() != 2 || ++settled < 20) return;
        shot = true;
        ASSERT_TRUE(Shoot("puzzles_doctor-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_FALSE(controller->mainPanel->GetSceneObject()->ActiveSelf());
        int placed = 0;
        for (auto& object : controller->boneObjects) {
            SCOPED_TRACE(object->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, object.Get())) << "every bone stands out";
            auto* bone = object->GetComponent<BoneDrag>();
            if (!bone->IsTouched()) continue;
            ++placed;
            auto* slot = controller->boneSlots[size_t(bone->Id())].Get();
            EXPECT_EQ(object->GetTransform()->Parent(), slot->GetTransform());
            EXPECT_EQ(object->GetTransform()->Position(), slot->GetPosition()) << "it lies on its own slot";
        }
        EXPECT_EQ(placed, 2);
        auto* open = controller->boneSlots[2].Get();
        auto slotRect = engine::testing::ScreenRectOf(open->GetSceneObject());
        auto boneRect = engine::testing::ScreenRectOf(controller->boneObjects[2].Get());
        ASSERT_TRUE(slotRect && boneRect);
        EXPECT_FALSE(engine::testing::Overlap(*slotRect, *boneRect)) << "the last bone waits away from its slot";
        EXPECT_TRUE(engine::testing::Shows(screen, open->GetSceneObject())) << "its slot's ghost shows";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached two bones placed";
    EXPECT_EQ(mostTools, 3) << "all three tools were used";
    EXPECT_EQ(launcher->Game()->SceneKey(), "Assets/GameContents/TaskelCompany_puzzles_8c237404/puzzles_doctor/Scenes/Main.kern");
    ExpectNoSecondFinish();
}

TEST_F(TaskelPuzzleSampleTest, DoctorFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_doctor", 12000); }

} // namespace
} // namespace Velmora::Cli::test
