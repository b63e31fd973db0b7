// The sort-by-size and sort-by-amount samples, each opened from the packed content folder and
// played by its own fixture to exactly one finish (by itself and down the menu road), with a
// frame shot mid-play that must show what the child sorts.
#include "content/tests/SampleFixture.h"

namespace Velmora::Cli::test {
namespace {

struct SizeAmountSample {
    const char* id;
    const char* shows; // an object seen mid-play
};

class SizeAmountSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<SizeAmountSample> {};

TEST_P(SizeAmountSampleTest, ItsFixturePlaysItToOneFinish)
{
    const MidPlayShot shot{std::string(GetParam().id) + ".png", GetParam().shows};
    PlayFixture(GetParam().id, false, &shot, 8000);
    ExpectNoSecondFinish();
}

TEST_P(SizeAmountSampleTest, ItPlaysDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 9000); }

INSTANTIATE_TEST_SUITE_P(Samples, SizeAmountSampleTest,
                         ::testing::Values(SizeAmountSample{"sort_by_size_ocean", "TurtleBig"},
                                           SizeAmountSample{"sort_by_size_truck", "PaintBig"},
                                           SizeAmountSample{"sort_by_size_fruits", "AppleBig"},
                                           SizeAmountSample{"sort_by_size_clothing", "DressBig"},
                                           SizeAmountSample{"sort_by_size_shapes", "CircleBig"},
                                           SizeAmountSample{"sort_by_size_toys", "Ball0"},
                                           SizeAmountSample{"sort_by_amount_type1", "Item2"},
                                           SizeAmountSample{"sort_by_amount_sport", "Item2"},
                                           SizeAmountSample{"sort_by_amount_type2", "Item2"},
                                           SizeAmountSample{"sort_by_amount_columns", "Item5"},
                                           SizeAmountSample{"sort_by_amount_toys", "Item2"},
                                           SizeAmountSample{"sort_by_amount_jungle", "Item2"}),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
