// The counting samples, each opened from the packed content folder and played by its own
// fixture through the app's player to exactly one finish, as `velmora --game ID --input` does;
// each leaves a screenshot of its last frame.
#include "content/tests/SampleFixture.h"

#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

class CountingSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CountingSampleTest, ItsFixturePlaysItToOneFinish)
{
    PlayFixture(GetParam(), false);
    ExpectNoSecondFinish();
    // The scene as the game leaves it: the counted objects, the numbers and the answer in place.
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               (std::string(GetParam()) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Samples, CountingSampleTest, ::testing::Values("counting_drag_number", "counting_drag_number_13", "counting_drag_number_tasks",
                                                             "counting_tap_to_count",
                                                             "counting_balloons", "counting_jungle"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
