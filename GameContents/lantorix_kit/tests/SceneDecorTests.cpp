// The catching scenes' own pieces: the cloud's drift.
#include "GameContents/LantorixManagement_alchemy_3ceca9df/Scenes.h"
#include "GameContents/lantorix_kit/tests/KitTest.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df::test {
namespace {

class SceneTest : public LantorixKit::test::KitTest {};

// The cloud starts at x = 2, so its goal is 5 x 2 = 10, while y has to stay at 3.
TEST_F(SceneTest, ACloudDriftsToFiveTimesItsXInAHundredSeconds)
{
    auto* cloud = engine::SceneObject::Create("Cloud");
    cloud->GetTransform()->SetPosition({2, 3, 0});
    cloud->AddComponent<CloudFlyController>();
    Step(Frames(50), kFrame);
    EXPECT_GT(cloud->GetTransform()->Position().x, 2.0f);
    EXPECT_LT(cloud->GetTransform()->Position().x, 10.0f);
    // Brings the total to about 101 s, one past the end, so rounding in the frame count cannot
    // leave the cloud short, and a cloud that drifted on past 10 would fail.
    Step(Frames(51), kFrame);
    EXPECT_NEAR(cloud->GetTransform()->Position().x, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(cloud->GetTransform()->Position().y, 3.0f);
}

} // namespace
} // namespace GameContents::LantorixManagement_alchemy_3ceca9df::test
