// The samples of the game types the find-a-match modules carry (sort by colour with the colour
// pairs, the shooter, the fish feed, the maze, and in the fifth group the centred tap), each
// played by its own fixture to one finish; the fifth group's also down the menu road, its colour
// games' one scene in both of its modules.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/mazes/PlayerControllerMaze2.h"
#include "GameContents/kits/sort_by_color/ZumaPieces.h"
#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <optional>

namespace Velmora::Cli::test {
namespace {

enum class Carried { Colours, Shooter, FishFeed, Maze, CentredTap };

struct Sample {
    const char* id;
    const char* module;
    Carried game;
    const char* shows = nullptr; // what a frame mid-play is shot for
};

class CarriedGameSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(CarriedGameSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam().id;
    std::optional<MidPlayShot> shot;
    if (GetParam().shows) shot = MidPlayShot{id + "-midway.png", GetParam().shows};
    PlayFixture(id, true, shot ? &*shot : nullptr);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(),
              std::string("Assets/GameContents/") + GetParam().module + "/" + id + "/Scenes/Main.kern");

    const Carried game = GetParam().game;
    if (game == Carried::Colours) {
        EXPECT_EQ(log->Count("Init SortByColorController"), 2);
        EXPECT_EQ(log->Count("Init Color6Controller"), 1);
    }
    if (game == Carried::Shooter) {
        // Six pops filled the bar; two targets still stand.
        auto* bar = engine::SceneObject::FindObjectOfType<GameContents::SortByColor::ProgressListener>();
        ASSERT_TRUE(bar);
        EXPECT_NEAR(bar->progress->FillAmount(), 1.0f, 1e-3f);
    }
    if (game == Carried::FishFeed) {
        for (const char* food : {"LeftPipeFood", "RightPipeFood"}) {
            auto* object = engine::SceneObject::Find(food);
            ASSERT_TRUE(object) << food;
            EXPECT_TRUE(object->ActiveSelf()) << food;
        }
    }
    if (game == Carried::Maze) {
        auto* character = engine::SceneObject::FindObjectOfType<GameContents::Mazes::PlayerControllerMaze2>();
        ASSERT_TRUE(character);
        EXPECT_TRUE(character->IsBlocked()) << "the character reached the goal";
        auto* final = engine::SceneObject::Find("FinalObject");
        ASSERT_TRUE(final);
        EXPECT_TRUE(final->ActiveSelf());
    }
    if (game == Carried::CentredTap) {
        // Both pictures came to the centre, took their presses (four effects, then two) and left.
        for (const char* name : {"CentredPicture", "CentredPictureB"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            auto* item = object->GetComponent<GameContents::Toolkit::SingleCenteredTapAction>();
            ASSERT_TRUE(item) << name;
            EXPECT_EQ(item->currentAction, item->pressTimes) << name;
            EXPECT_NEAR(object->GetTransform()->LocalPosition().x, -1500.0f, 1.0f) << name << " left to the left";
        }
        EXPECT_EQ(log->Count("EndGameLevel"), 1);
    }
    ExpectNoSecondFinish();
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, CarriedGameSampleTest,
                         ::testing::Values(Sample{"find_a_match_sort_by_colour", "Fenwarlo_find_a_match_c2b26f73", Carried::Colours},
                                           Sample{"find_a_match_shooter", "Fenwarlo_find_a_match_c2b26f73", Carried::Shooter},
                                           Sample{"find_a_match_fish_feed", "Fenwarlo_find_a_match_8c0c65ae", Carried::FishFeed},
                                           Sample{"find_a_match_maze", "Fenwarlo_find_a_match_8c0c65ae", Carried::Maze}),
                         [](const auto& info) { return std::string(info.param.id); });

// The six games both fifth-group modules carry, a sample each; the colour games' one scene plays
// in both modules.
const Sample kFifthGroup[] = {
    {"find_a_match_carried_colours", "Fenwarlo_find_a_match_d501d486", Carried::Colours, "RedPiece"},
    {"find_a_match_carried_colours_b", "Fenwarlo_find_a_match_dd6186b0", Carried::Colours, "RedPiece"},
    {"find_a_match_carried_shooter", "Fenwarlo_find_a_match_d501d486", Carried::Shooter, "Gun"},
    {"find_a_match_carried_fish_feed", "Fenwarlo_find_a_match_dd6186b0", Carried::FishFeed, "Fish00"},
    {"find_a_match_carried_maze", "Fenwarlo_find_a_match_d501d486", Carried::Maze, "Character"},
    {"find_a_match_carried_centred_tap", "Fenwarlo_find_a_match_dd6186b0", Carried::CentredTap, "CentredPicture"},
};

INSTANTIATE_TEST_SUITE_P(FifthGroup, CarriedGameSampleTest, ::testing::ValuesIn(kFifthGroup),
                         [](const auto& info) { return std::string(info.param.id); });

using FifthGroupRoadTest = CarriedGameSampleTest;

TEST_P(FifthGroupRoadTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

INSTANTIATE_TEST_SUITE_P(FifthGroup, FifthGroupRoadTest, ::testing::ValuesIn(kFifthGroup),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
