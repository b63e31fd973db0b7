// The coding samples, each played by its own fixture to one finish: the road (a crash back to
// the start, then two levels driven home) and the pipe (a wrong gap, a rock tapped away, five
// pieces placed); by themselves, shot mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadGameController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/TubeGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

namespace Velmora::Cli::test {
namespace {

namespace Coding = GameContents::OblasterCompany_coding_3f1286d3;

using CodingSampleTest = SampleFixtureTest;

// The callback keeps its state in the captured locals, so each call adds to what earlier calls
// saw. The crash is inferred from the car's position alone, and the flags are checked once play is
// over.
TEST_F(CodingSampleTest, TheRoadCrashesOnAWrongArrowThenDrivesBothLevelsHome)
{
    bool shot = false, crashed = false, awayFromStart = false;
    int levelsSeen = 0;
    engine::Vector3 start{};
    PlayFixture("coding_3f1286d3_road", false, nullptr, 4000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Coding::RoadGameController>();
        auto* car = engine::SceneObject::Find("L1Car");
        if (!game || !car) return;
        // Runs once, on the first call that finds levels loaded, so start holds the car's place
        // then; every later distance is measured from it.
        if (levelsSeen == 0 && !game->levels.empty()) {
            levelsSeen = 1;
            start = car->GetTransform()->Position();
        }
        if (car->ActiveInHierarchy()) {
            // Squared distance: 0.1 means about 0.32 units away, and 1e-6 means within 0.001 units
            // of the start.
            const float away = (car->GetTransform()->Position() - start).SqrMagnitude();
            if (away > 0.1f) awayFromStart = true;
            // Being at the start counts only after the car has left it, or the first call would
            // pass as a crash. Two entries must still be in levels.
            if (awayFromStart && away < 1e-6f && game->levels.size() == 2) crashed = true;
        }
        // The first drive's slot filled and the car on its way: the road, the arrows and the car.
        if (shot || !game->Driving() || !awayFromStart) return;
        // Set before the assertions: a failed ASSERT leaves only this lambda, and a later call
        // would otherwise shoot again.
        shot = true;
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "coding_3f1286d3_road-drive.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"L1Tile0", "L1Tile2", "L1Tile4", "L1Mark2", "L1CarPicture", "L1Go", "L1Slot0",
                                 "L1ArrowUpRed1", "L1ArrowDownBlue0"})
            EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find(name))) << name;
        // Guards the index on levels[1] below.
        ASSERT_EQ(game->levels.size(), 2u);
        EXPECT_FALSE(game->levels[1].LevelUI->ActiveSelf()) << "one level at a time";
    });
    // Fatal failures inside the callback do not end the test body, so it stops here itself.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(crashed) << "the left arrow on the up turn sent the car back to its start";
    ExpectNoSecondFinish();
}

TEST_F(CodingSampleTest, ThePipeTakesFivePiecesAfterARockIsTappedAway)
{
    bool shot = false;
    PlayFixture("coding_3f1286d3_tube", false, nullptr, 4000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Coding::TubeGameController>();
        auto* rock = engine::SceneObject::Find("Rock3");
        // Waits for currentIteration to be 1, when Piece1 should already lie in Gap1 while Rock3
        // can still be found.
        if (shot || !game || !rock || game->currentIteration != 1) return;
        shot = true;
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "coding_3f1286d3_tube-play.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Piece1", "Piece2", "Piece5", "Rock3", "Cart", "Shelf", "Pipe0", "Pipe10"})
            EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find(name))) << name;
        // Only x is compared, to within a thousandth of a unit.
        EXPECT_NEAR(engine::SceneObject::Find("Piece1")->GetTransform()->Position().x,
                    engine::SceneObject::Find("Gap1")->GetTransform()->Position().x, 1e-3)
            << "the first piece lies in its gap";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Coding::TubeGameController>();
    // The controller may no longer be found after play; the count is then skipped, not failed.
    if (game) {
        int filled = 0;
        // Adds 1 for a filled tube and 0 for a null or unfilled one.
        for (const auto& tube : game->tubeControllers) filled += tube && tube->isFilled;
        EXPECT_EQ(filled, 5);
    }
    ExpectNoSecondFinish();
}

class CodingMenuRoadTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CodingMenuRoadTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam(), 12000); }

// Cuts the 16 characters of "coding_3f1286d3_", so the tests are named "road" and "tube". A new id
// needs a prefix of the same length and a distinct ending of letters, digits or underscores; one
// shorter than 16 characters makes substr throw.
INSTANTIATE_TEST_SUITE_P(Samples, CodingMenuRoadTest, ::testing::Values("coding_3f1286d3_road", "coding_3f1286d3_tube"),
                         [](const auto& info) { return std::string(info.param).substr(16); });

} // namespace
} // namespace Velmora::Cli::test
