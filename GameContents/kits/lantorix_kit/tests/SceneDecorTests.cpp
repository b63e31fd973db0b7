// The scenes' scenery: the cloud's drift.
#include "GameContents/kits/lantorix_kit/SceneDecor.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

namespace GameContents::LantorixKit::test {
namespace {

// Lets a cloud placed at x 2 drift in the frame loop, checks it midway and past the end, and
// expects y to stay at 3.
class SceneDecorTest : public KitTest {};

TEST_F(SceneDecorTest, ACloudDriftsToFiveTimesItsXInAHundredSeconds)
{
    auto* cloud = engine::SceneObject::Create("Cloud");
    cloud->GetTransform()->SetPosition({2, 3, 0});
    cloud->AddComponent<CloudFlyController>();
    Step(Frames(50), kFrame);
    EXPECT_GT(cloud->GetTransform()->Position().x, 2.0f);
    EXPECT_LT(cloud->GetTransform()->Position().x, 10.0f);
    // 50 + 51 makes 101 s, a second past the hundred, so frame rounding cannot leave the drift
    // short.
    Step(Frames(51), kFrame);
    EXPECT_NEAR(cloud->GetTransform()->Position().x, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(cloud->GetTransform()->Position().y, 3.0f);
}

} // namespace
} // namespace GameContents::LantorixKit::test
