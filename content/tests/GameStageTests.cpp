// A game scene as a child sees it: its stage (the canvas picture the game is laid out on) fills
// the view, and what the game shows lies inside the stage.
#include "content/tests/SampleFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"

#include <cstdlib>
#include <optional>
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

using PiecePictureTest = SampleFixtureTest;

// A find-a-match piece is a picture with a clear surround: its corner lets the stage show
// through, where a picture that lost its transparency draws a square.
TEST_F(PiecePictureTest, APieceCornerIsClearAndTheStageShowsThere)
{
    StartFixture("find_a_match_drag");
    if (HasFatalFailure()) return;
    const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    engine::SceneObject* piece = nullptr;
    std::optional<engine::RectInt> rect;
    int steady = 0;
    for (int i = 0; i < 1200 && steady < 30; ++i) {
        Step();
        piece = engine::SceneObject::Find("Apple");
        rect = piece && piece->ActiveInHierarchy() ? engine::testing::ScreenRectOf(piece, false) : std::nullopt;
        const bool shown = rect && rect->width >= 32 && rect->height >= 32 && engine::testing::Inside(*rect, view);
        steady = shown ? steady + 1 : 0;
    }
    ASSERT_EQ(steady, 30) << "the apple never stood on the screen";
    auto* image = piece->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->GetSprite() && image->GetSprite()->GetTexture());
    const auto& texture = *image->GetSprite()->GetTexture();
    const engine::Rect texels = image->GetSprite()->GetRect();
    EXPECT_EQ(texture.Texel(int(texels.x), int(texels.y)).a, 0) << "the packed picture's corner is clear";
    EXPECT_EQ(texture.Texel(int(texels.x + texels.width) - 1, int(texels.y + texels.height) - 1).a, 0);

    const int cx = rect->x + 3, cy = rect->y + 3;
    const int mx = rect->x + rect->width / 2, my = rect->y + rect->height / 2;
    auto shown = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(shown);
    const engine::Color32 cornerShown = shown->Texel(cx, cy), middleShown = shown->Texel(mx, my);
    image->SetEnabled(false);
    auto behind = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(behind);
    const engine::Color32 cornerBehind = behind->Texel(cx, cy), middleBehind = behind->Texel(mx, my);
    auto near = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    };
    EXPECT_TRUE(near(cornerShown, cornerBehind)) << "what lies behind the piece shows at its corner";
    EXPECT_FALSE(near(middleShown, middleBehind)) << "the piece itself is drawn";
}

} // namespace
} // namespace Velmora::Cli::test
