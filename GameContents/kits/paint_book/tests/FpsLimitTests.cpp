// The frame counter: the frame-rate settings it makes on waking and its smoothed count.
#include "GameContents/kits/paint_book/FpsLimit.h"
#include "GameContents/kits/paint_book/tests/PaintBookTest.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace GameContents::PaintBook::test {
namespace {

// Adds nothing to the shared fixture but a suite name.
class FpsLimitTest : public PaintBookTest {};

TEST_F(FpsLimitTest, WakingTurnsVerticalSyncOffAndTheCounterSettlesOnTheFrameRate)
{
    MakeCanvas();
    EXPECT_EQ(engine::Application::VSyncCount(), 1);
    auto* holder = Rect("Counter", canvas, {0, 0}, {300, 100});
    // The label must exist before the counter is added, since the counter wakes at once and looks
    // its child up then.
    auto* label = Rect("FPS", holder, {0, 0}, {300, 100})->GetSceneObject()->AddComponent<engine::Text>();
    auto* counter = holder->GetSceneObject()->AddComponent<FpsLimit>();
    EXPECT_EQ(engine::Application::VSyncCount(), 0);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
    EXPECT_EQ(counter->_fps.Get(), label);
    EXPECT_EQ(counter->_deltaTime, 0);

    const float dt = 1.0f / 60;
    Step(1, dt);
    // The smoothed time starts at 0, so the first frame shows ten times the rate.
    const int first = std::stoi(label->GetText().substr(5));
    EXPECT_EQ(label->GetText().substr(0, 5), "fps: ");
    EXPECT_GE(first, 600);
    EXPECT_LE(first, 601);
    for (int n = 2; n <= 30; ++n) {
        Step(1, dt);
        // Each frame closes a tenth of the gap, so after n frames 1 - 0.9^n of it is covered. The
        // rest first drops below a tenth at n = 22, where 0.9^22 is about 0.098.
        ASSERT_NEAR(counter->_deltaTime, (1 - std::pow(0.9f, float(n))) * dt, 1e-6f) << n;
        if (n >= 22) { ASSERT_LT(std::abs(counter->_deltaTime - dt), 0.1f * dt) << n; }
    }
    EXPECT_EQ(label->GetText(), "fps: " + std::to_string(int(std::ceil(1.0f / counter->_deltaTime))));
}

TEST_F(FpsLimitTest, WithoutItsChildTheCounterOnlySmooths)
{
    // With no child the label stays null, and updating must not touch it.
    auto* counter = engine::SceneObject::Create("Counter")->AddComponent<FpsLimit>();
    Step(3, 1.0f / 60);
    EXPECT_FALSE(counter->_fps);
    EXPECT_GT(counter->_deltaTime, 0);
}

} // namespace
} // namespace GameContents::PaintBook::test
