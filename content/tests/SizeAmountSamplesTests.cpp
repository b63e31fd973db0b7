// The sort-by-size and sort-by-amount samples, each opened from the packed content folder and
// played by its own fixture to exactly one finish (under the in-game canvas and down the menu
// road), with a frame shot mid-play that must show what the child sorts.
#include "content/tests/SampleFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/CaseNames.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Cli::test {
namespace {

struct SizeAmountSample {
    const char* id;
    const char* shows; // an object seen mid-play
};

class SizeAmountSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<SizeAmountSample> {};

TEST_P(SizeAmountSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam().id;
    if (id != "sort_by_amount_columns") {
        std::function<void()> then;
        // The clothes' slots show the shape of the piece each takes: darker in the middle than
        // at their sides, where a plain slot is one colour.
        if (id == "sort_by_size_clothing") then = [] {
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            for (const char* name : {"Slot0", "Slot1"}) {
                const auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
                ASSERT_TRUE(rect) << name;
                const int y = rect->y + rect->height / 2;
                EXPECT_FALSE(NearColour(frame.Texel(rect->x + rect->width / 2, y), frame.Texel(rect->x + rect->width / 8, y)))
                    << name << " shows the shape of the piece it takes";
            }
        };
        const MidPlayShot shot{id + ".png", GetParam().shows, then};
        PlayFixture(id, false, &shot, 8000);
        ExpectNoSecondFinish();
        return;
    }
    // The columns game is shot once its row has come to rest for the child's taps: every column
    // of the round on the screen, side by side, none over another.
    const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    int still = 0;
    bool shot = false;
    PlayFixture(id, false, nullptr, 8000, [&] {
        if (shot) return;
        std::vector<std::pair<std::string, engine::RectInt>> columns;
        for (int n = 1; n <= 10; ++n) {
            auto* column = engine::SceneObject::Find("CanvasSortByAmountType4/Columns/Item" + std::to_string(n));
            if (!column || !column->ActiveInHierarchy()) continue;
            const auto rect = engine::testing::ScreenRectOf(column, false);
            if (rect) columns.emplace_back(column->Name(), *rect);
        }
        bool apart = columns.size() >= 2;
        for (size_t a = 0; a < columns.size() && apart; ++a) {
            apart = engine::testing::Inside(columns[a].second, view);
            for (size_t b = a + 1; b < columns.size() && apart; ++b)
                apart = !engine::testing::Overlap(columns[a].second, columns[b].second);
        }
        still = apart ? still + 1 : 0;
        if (still < 30) return;
        shot = true;
        const auto& frame = Shoot(id + ".png");
        EXPECT_GE(columns.size(), 3u);
        for (const auto& [name, rect] : columns) {
            EXPECT_TRUE(engine::testing::Shows(frame, rect, name));
        }
    });
    EXPECT_TRUE(shot) << "the columns never stood side by side";
    ExpectNoSecondFinish();
}

TEST_P(SizeAmountSampleTest, ItPlaysDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 9000); }

using ::engine::testing::PrintTo; // cases print by their fields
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
