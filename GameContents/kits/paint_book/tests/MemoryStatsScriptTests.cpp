// The memory readout: its text from the counters that can be read, their release when it is
// off, and its box drawn over the frame at the top of the screen's right half.
#include "GameContents/kits/paint_book/MemoryStatsScript.h"
#include "GameContents/kits/paint_book/tests/PaintBookTest.h"

#include "engine/core/MemoryRecorder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"

namespace GameContents::PaintBook::test {
namespace {

using engine::MemoryRecorder;

// Replaces the source of the memory counters, so the readout shows fixed numbers and some counters
// cannot be read.
class MemoryStatsScriptTest : public PaintBookTest {
protected:
    void SetUp() override
    {
        PaintBookTest::SetUp();
        // An empty result marks a counter as unreadable. The source is set before a test adds the
        // component, whose recorders ask for it.
        MemoryRecorder::Source = [](const std::string& counter) -> std::optional<int64_t> {
            if (counter == MemoryRecorder::TotalReservedMemory) return 4096;
            if (counter == MemoryRecorder::SystemUsedMemory) return 1024;
            return std::nullopt;
        };
    }
    void TearDown() override
    {
        // The source is static and would otherwise carry these numbers into later tests.
        MemoryRecorder::Source = nullptr;
        PaintBookTest::TearDown();
    }
};

// The unreadable counter gets no line and no valid recorder. Switching off releases the recorders,
// and switching on must create them again for the same text to return.
TEST_F(MemoryStatsScriptTest, TheTextHasALinePerReadableCounterAndOffReleasesThem)
{
    auto* obj = engine::SceneObject::Create("Stats");
    auto* stats = obj->AddComponent<MemoryStatsScript>();
    Step(1, 1.0f / 60);
    EXPECT_EQ(stats->statsText, "Total Reserved Memory: 4096\nSystem Used Memory: 1024\n");
    EXPECT_TRUE(stats->totalReservedMemoryRecorder.Valid());
    EXPECT_FALSE(stats->gcReservedMemoryRecorder.Valid());

    stats->SetEnabled(false);
    EXPECT_FALSE(stats->totalReservedMemoryRecorder.Valid());
    EXPECT_FALSE(stats->systemUsedMemoryRecorder.Valid());
    stats->SetEnabled(true);
    Step(1, 1.0f / 60);
    EXPECT_EQ(stats->statsText, "Total Reserved Memory: 4096\nSystem Used Memory: 1024\n");
}

TEST_F(MemoryStatsScriptTest, TheReadoutIsDrawnOverTheFrameOnlyWhileOn)
{
    constexpr int W = 1920, H = 1080;
    engine::Screen::SetResolution(W, H);
    engine::test::MakeMainCamera({0, 0, -10}, 5)->SetBackgroundColor(engine::Color::White());
    auto* stats = engine::SceneObject::Create("Stats")->AddComponent<MemoryStatsScript>();
    // The text is built during a frame, so one runs before the picture is taken.
    Step(1, 1.0f / 60);
    auto& renderer = engine::SoftwareRenderer::Get();
    auto frame = renderer.RenderFrame();
    EXPECT_TRUE(renderer.SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / "memory-stats.png"));

    // The box spans x 540..1079 and the rows 30..79 from the top; the frame's rows run bottom-up.
    auto row = [&](int fromTop) { return H - 1 - fromTop; };
    const engine::Color32 white(255, 255, 255, 255);
    int dark = 0, light = 0;
    for (int y = 30; y < 80; ++y)
        for (int x = 540; x < 1080; ++x) {
            auto c = frame->Texel(x, row(y));
            // Greys from 100 to 180, such as the soft edges of letters, count as neither.
            if (c.r < 100) ++dark;
            else if (c.r > 180) ++light;
        }
    // The box has 540 * 50 = 27000 pixels, and more than 21600 must be dark.
    EXPECT_GT(dark, 540 * 50 * 8 / 10);
    // Two lines of text stand in the box's top.
    EXPECT_GT(light, 200);
    EXPECT_TRUE(engine::testing::Shows(*frame, engine::RectInt{540, H - 80, 540, 50}, "the memory readout"));
    // The first four points lie one pixel outside the left, right, top and bottom edges.
    for (auto [x, y] : {std::pair{539, 50}, {1080, 50}, {700, 29}, {700, 80}, {100, 500}})
        EXPECT_EQ(frame->Texel(x, row(y)), white) << x << "," << y;

    stats->SetEnabled(false);
    // Rendered anew without a step between, so switching off must remove the box at once.
    frame = renderer.RenderFrame();
    EXPECT_EQ(frame->Texel(700, row(50)), white);
}

} // namespace
} // namespace GameContents::PaintBook::test
