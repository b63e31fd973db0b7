// A game scene as a child sees it: its stage (the canvas picture the game is laid out on) fills
// the view, and what the game shows lies inside the stage.
#include "content/tests/SampleFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"

#include <cstdlib>
#include <vector>

namespace Velmora::Cli::test {
namespace {

struct StageCase {
    const char* id;
    const char* midPlay;               // what a frame mid-play shows
    std::vector<const char*> contents; // what must lie inside the stage then
};

class GameStageTest : public SampleFixtureTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(GameStageTest, TheStageFillsTheViewAndHoldsWhatTheGameShows)
{
    const StageCase& c = GetParam();
    bool checked = false;
    // On the frame shot mid-play, as a child sees the game.
    auto check = [&] {
        checked = true;
        auto* background = engine::SceneObject::Find("Canvas/Background");
        ASSERT_TRUE(background);
        const auto stage = engine::testing::ScreenRectOf(background, false);
        ASSERT_TRUE(stage);
        const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        EXPECT_LE(std::abs(stage->x - view.x), 2);
        EXPECT_LE(std::abs(stage->y - view.y), 2);
        EXPECT_LE(std::abs(stage->width - view.width), 4);
        EXPECT_LE(std::abs(stage->height - view.height), 4);
        const engine::RectInt slack{stage->x - 2, stage->y - 2, stage->width + 4, stage->height + 4};
        for (const char* name : c.contents) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            const auto rect = engine::testing::ScreenRectOf(object);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Inside(*rect, slack, name));
        }
    };
    const MidPlayShot shot{std::string(c.id) + "-stage.png", c.midPlay, check};
    PlayFixture(c.id, true, &shot);
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, GameStageTest,
    ::testing::Values(StageCase{"find_a_match_drag", "Cat", {"Cat", "Dog"}},
                      StageCase{"sort_by_color_shooter", "Gun", {"Gun", "Place0", "Place1", "Place2", "ProgressBar"}},
                      StageCase{"find_a_match_shooter", "Gun", {"Gun", "Place0", "Place1", "Place2"}},
                      StageCase{"sort_by_color_maze", "Character", {"Walls", "Floors", "Goal", "Character", "FinishedPicture"}},
                      StageCase{"find_a_match_maze", "Character", {"Walls", "Floors", "Goal", "Character", "FinishedPicture"}},
                      StageCase{"find_a_match_fish_feed", "Fish00", {"Fish00", "Fish01", "Fish02"}},
                      StageCase{"sort_by_color_fish_feed", "Fish00", {"Fish00", "Fish01", "Fish02"}},
                      StageCase{"find_a_match_sort_by_colour", "RedPiece", {"RedHole", "BlueHole", "RedPiece", "BluePiece"}},
                      StageCase{"sort_by_color_pairs", "RedPiece", {"RedHole", "BlueHole", "RedPiece"}},
                      StageCase{"sort_by_color_armed", "RedPiece", {"RedHole", "BlueHole", "RedPiece"}}),
    [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
