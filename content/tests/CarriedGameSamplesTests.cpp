// The samples of the game types both find-a-match modules carry (sort by colour, the shooter,
// the fish feed, the maze), each played by its own fixture to one finish.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/mazes/PlayerControllerMaze2.h"
#include "GameContents/kits/sort_by_color/ZumaPieces.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

struct Sample {
    const char* id;
    const char* module;
};

class CarriedGameSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(CarriedGameSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam().id;
    PlayFixture(id);
    if (HasFatalFailure()) return;
    EXPECT_EQ(launcher->Game()->SceneKey(),
              std::string("Assets/GameContents/") + GetParam().module + "/" + id + "/Scenes/Main.kern");

    if (id == "find_a_match_sort_by_colour") {
        EXPECT_EQ(log->Count("Init SortByColorController"), 2);
        EXPECT_EQ(log->Count("Init Color6Controller"), 1);
    }
    if (id == "find_a_match_shooter") {
        // Six pops filled the bar; two targets still stand.
        auto* bar = engine::SceneObject::FindObjectOfType<GameContents::SortByColor::ProgressListener>();
        ASSERT_TRUE(bar);
        EXPECT_NEAR(bar->progress->FillAmount(), 1.0f, 1e-3f);
    }
    if (id == "find_a_match_fish_feed") {
        for (const char* food : {"LeftPipeFood", "RightPipeFood"}) {
            auto* object = engine::SceneObject::Find(food);
            ASSERT_TRUE(object) << food;
            EXPECT_TRUE(object->ActiveSelf()) << food;
        }
    }
    if (id == "find_a_match_maze") {
        auto* character = engine::SceneObject::FindObjectOfType<GameContents::Mazes::PlayerControllerMaze2>();
        ASSERT_TRUE(character);
        EXPECT_TRUE(character->IsBlocked()) << "the character reached the goal";
        auto* final = engine::SceneObject::Find("FinalObject");
        ASSERT_TRUE(final);
        EXPECT_TRUE(final->ActiveSelf());
    }
    ExpectNoSecondFinish();
}

INSTANTIATE_TEST_SUITE_P(Samples, CarriedGameSampleTest,
                         ::testing::Values(Sample{"find_a_match_sort_by_colour", "Fenwarlo_find_a_match_c2b26f73"},
                                           Sample{"find_a_match_shooter", "Fenwarlo_find_a_match_c2b26f73"},
                                           Sample{"find_a_match_fish_feed", "Fenwarlo_find_a_match_8c0c65ae"},
                                           Sample{"find_a_match_maze", "Fenwarlo_find_a_match_8c0c65ae"}),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
