// The colour games' samples, each played by its own fixture to one finish: under the in-game
// canvas, with a shot mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/coloring/Coloring_fill_the_shape/CreateEmptyPoints.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"
#include "GameContents/games/coloring/Coloring_pick_the_colour/ColorsGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "protocol/testing/HubRecorder.h"

#include <algorithm>

namespace Velmora::Cli::test {
namespace {

class ColourGameSampleTest : public SampleFixtureTest {
protected:
    // Plays a fill-the-shape sample; once round `round` has two strokes on its shape the frame is
    // shot: the paint shows in the round's colour on the lower half of the card, the upper half is
    // still paper.
    void PlayFillTheShape(const std::string& id, int round, int rounds)
    {
        using GameContents::Coloring_fill_the_shape::GameController;
        HubTesting::HubRecorder hub;
        bool shot = false;
        int progressBefore = -1;
        GameController* game = nullptr;
        PlayFixture(id, false, nullptr, 10000, [&] {
            if (!game)
                if (auto* obj = engine::SceneObject::Find("Game")) game = obj->GetComponent<GameController>();
            if (shot || !game || game->_round != round) return;
            if (progressBefore < 0) progressBefore = log->Count("Points progress: ");
            if (log->Count("Points progress: ") < progressBefore + 2) return;
            shot = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            const auto path = engine::testing::BinaryDir() / "screenshots" / (id + "-painted.png");
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(path));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            // The round's pot with its ring, and the picture round the card.
            for (const std::string& name : {"Pot" + std::to_string(game->PotOfRound(round)), std::string("bg-picture")}) {
                SCOPED_TRACE(name);
                EXPECT_TRUE(engine::testing::Shows(screen, name));
            }
            auto frame = engine::testing::LoadPicture(path);
            ASSERT_TRUE(frame);
            const auto colour = game->colors[size_t(round)];
            // The card's centre at the screen's centre, 108 pixels a unit; the strokes ran along
            // y = -1.2 and -0.6.
            const auto painted = frame->GetPixel(960, 440);
            EXPECT_NEAR(painted.r, std::min(1.0f, colour.r), 0.12f) << "the shape is painted in the round's colour";
            EXPECT_NEAR(painted.g, std::min(1.0f, colour.g), 0.12f);
            EXPECT_NEAR(painted.b, std::min(1.0f, colour.b), 0.12f);
            const auto paper = frame->GetPixel(960, 680);
            EXPECT_GT(paper.r, 0.9f) << "the top of the shape still waits for paint";
            EXPECT_GT(paper.g, 0.9f);
            EXPECT_GT(paper.b, 0.85f);
            auto* sample = game->points[size_t(round)]->GetComponent<GameContents::Coloring_fill_the_shape::CreateEmptyPoints>();
            EXPECT_FALSE(sample->isAvailable) << "two strokes are short of nine tenths";
        });
        if (HasFatalFailure()) return;
        EXPECT_TRUE(shot) << "round " << round << " was painted";
        EXPECT_EQ(log->Count("Paint all"), rounds) << "every shape was covered";
        EXPECT_EQ(log->Count("End;"), 1);
        EXPECT_GE(log->Count("white"), id == "coloring_fill_shape_rounds" ? 1 : 0);
        EXPECT_FALSE(log->Contains("[Coloring_fill_the_shape]")) << "the sample's data covers its rounds";
        EXPECT_GE(hub.Count("showRepeat"), rounds) << "every task voice's end shows the repeat button";
        ExpectNoSecondFinish();
    }
};

TEST_F(ColourGameSampleTest, FillShapeFixturePaintsFiveShapesAndFinishesOnce) { PlayFillTheShape("coloring_fill_shape", 0, 5); }

TEST_F(ColourGameSampleTest, FillShapeFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("coloring_fill_shape", 10000); }

// Seven rounds on five pots: the sixth round's orange comes from the first pot, filled again.
TEST_F(ColourGameSampleTest, FillShapeRoundsFixtureReusesThePotsAndFinishesOnce)
{
    PlayFillTheShape("coloring_fill_shape_rounds", 5, 7);
}

TEST_F(ColourGameSampleTest, FillShapeRoundsFixturePlaysItDownTheMenuRoad)
{
    PlayDownTheMenuRoad("coloring_fill_shape_rounds", 10000);
}

TEST_F(ColourGameSampleTest, PickColourFixturePaintsEveryPictureAndFinishesOnce)
{
    const std::string id = "coloring_pick_colour";
    HubTesting::HubRecorder hub;
    bool shot = false;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* blue = engine::SceneObject::Find("PictureBlue");
        auto* potObj = engine::SceneObject::Find("PotBlue");
        auto* pot = potObj ? potObj->GetComponent<GameContents::Coloring_pick_the_colour::ColorsTypeElmnt>() : nullptr;
        if (shot || !blue || !pot || !pot->isDone) return;
        // The blue picture has taken its colour; the blue pot has faded out.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        const auto path = engine::testing::BinaryDir() / "screenshots" / "coloring_pick_colour-painted.png";
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(path));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"PictureBlue", "PictureRed", "PotRed", "PotGreen"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        auto frame = engine::testing::LoadPicture(path);
        auto rect = engine::testing::ScreenRectOf(blue);
        auto red = engine::testing::ScreenRectOf(engine::SceneObject::Find("PictureRed"));
        ASSERT_TRUE(frame && rect && red);
        const auto painted = frame->GetPixel(rect->x + rect->width / 2, rect->y + rect->height / 2);
        EXPECT_GT(painted.b, 0.7f) << "the picture is painted blue";
        EXPECT_LT(painted.r, 0.5f);
        const auto white = frame->GetPixel(red->x + red->width / 2, red->y + red->height / 2);
        EXPECT_GT(white.r, 0.9f) << "the red picture still waits white";
        EXPECT_GT(white.b, 0.9f);
        // Each picture waiting for its colour is the outline of a thing of that colour (an
        // apple for red), not a blank square: its middle holds lines of the drawing.
        for (const char* name : {"PictureRed", "PictureGreen", "PictureYellow"}) {
            const auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
            ASSERT_TRUE(r) << name;
            int lines = 0;
            for (int y = r->y + r->height / 5; y < r->y + r->height * 4 / 5; ++y)
                for (int x = r->x + r->width / 5; x < r->x + r->width * 4 / 5; ++x) lines += frame->GetPixel(x, y).r < 0.5f;
            EXPECT_GT(lines, r->width * r->height / 100) << name << " draws a thing to colour";
        }
        EXPECT_FALSE(engine::testing::Shows(screen, "PotBlue")) << "the blue pot has faded out";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the blue picture was painted";
    for (const char* name : {"PictureRed", "PictureYellow", "PictureGreen"}) {
        auto* obj = engine::SceneObject::Find(name);
        if (!obj) continue;
        EXPECT_TRUE(obj->GetComponent<GameContents::Coloring_pick_the_colour::ColorsAcceptElmnt>()->complite) << name;
    }
    EXPECT_GE(hub.Count("showRepeat"), 4) << "every colour asked shows the repeat button";
    ExpectNoSecondFinish();
}

TEST_F(ColourGameSampleTest, PickColourFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("coloring_pick_colour", 6000); }

} // namespace
} // namespace Velmora::Cli::test
