// The counting samples, each opened from the packed content folder and played by its own
// fixture through the app's player to exactly one finish, as `velmora --game ID --input` does;
// each leaves a screenshot of its last frame.
#include "content/tests/SampleFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <optional>
#include <string>

namespace Velmora::Cli::test {
namespace {

class CountingSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

// What each sample has the child count.
std::string Counted(const std::string& id)
{
    if (id == "counting_balloons") return "Balloon0";
    if (id == "counting_jungle") return "Bird0";
    if (id == "counting_tap_to_count") return "Apple0";
    if (id == "counting_drag_number_tasks") return "Fruit1_0";
    return "Fruit0";
}

TEST_P(CountingSampleTest, ItsFixturePlaysItToOneFinish)
{
    // A frame mid-play: what the child counts, on the screen.
    const MidPlayShot shot{std::string(GetParam()) + ".png", Counted(GetParam())};
    // The balloons' pump lever stays on the screen however far it is pressed.
    const bool balloons = std::string(GetParam()) == "counting_balloons";
    int leverFrames = 0, leverOff = -1;
    PlayFixture(GetParam(), false, &shot, 2400, [&] {
        auto* lever = balloons ? engine::SceneObject::Find("Lever") : nullptr;
        const auto rect = lever ? engine::testing::ScreenRectOf(lever, false) : std::nullopt;
        if (!rect) return;
        ++leverFrames;
        const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        if (leverOff < 0 && !engine::testing::Inside(*rect, view)) leverOff = engine::Time::FrameCount();
    });
    if (balloons) {
        EXPECT_GT(leverFrames, 0);
        EXPECT_EQ(leverOff, -1) << "the lever left the screen at frame " << leverOff;
    }
    ExpectNoSecondFinish();
}

INSTANTIATE_TEST_SUITE_P(Samples, CountingSampleTest, ::testing::Values("counting_drag_number", "counting_drag_number_13", "counting_drag_number_tasks",
                                                             "counting_tap_to_count",
                                                             "counting_balloons", "counting_jungle"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
