/*
 * Checks the planet carousel's curves and the spawning of the launcher toy. The carousel is read
 * as a plain function of displacement once its curves are built. The launcher keeps a queue of
 * pooled items and a list of busy cells: a spawn needs a free cell and an idle item and marks the
 * cell, and a tap on the cell frees it again.
 */
#include "shell/oldmenus/LauncherGame.h"
#include "shell/oldmenus/MainMenuScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

class PlanetCarouselTest : public engine::test::EngineTest {};

TEST_F(PlanetCarouselTest, ScaleTitleAndTiltByDisplacement)
{
    auto& carousel = *engine::SceneObject::Create("Carousel")->AddComponent<MainMenuScrollView>();
    // Called by hand because the test reads the curves without stepping a frame.
    carousel.BuildCurves();
    struct Case {
        float d, scale, alpha, tilt;
    };
    // Scale and title fade run evenly: halfway to 800 they stand at 0.85 and 0.5. The tilt does
    // not, being 20.625 there rather than 15, and its sign is opposite to the displacement. Past
    // 800 on either side the end values hold.
    for (const Case& c : {Case{0, 0.95f, 1, 0}, Case{-400, 0.85f, 0.5f, 20.625f}, Case{-800, 0.75f, 0, 30},
                          Case{-1200, 0.75f, 0, 30}, Case{800, 0.75f, 0, -30}, Case{1000, 0.75f, 0, -30}}) {
        EXPECT_NEAR(carousel.GetValueScale(c.d), c.scale, 1e-4) << c.d;
        EXPECT_NEAR(carousel.GetValueFadeTitle(c.d), c.alpha, 1e-4) << c.d;
        EXPECT_NEAR(carousel.GetValueRotate(c.d), c.tilt, 1e-3) << c.d;
    }
}

class LauncherToyTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* root = engine::SceneObject::Create("Launcher");
        controller = root->AddComponent<LauncherGame::LauncherGameController>();
        controller->itemPos = engine::SceneObject::Create("ItemPos", root->GetTransform())->GetTransform();
        controller->itemPos1 = engine::SceneObject::Create("ItemPos1", root->GetTransform())->GetTransform();
        // Cell i belongs to point i at x = 100 * i, so an item's position tells which cell it
        // took.
        for (int i = 0; i < 5; ++i) {
            auto* point = engine::SceneObject::Create("Point" + std::to_string(i), root->GetTransform());
            point->GetTransform()->SetPosition({float(i) * 100, 0, 0});
            controller->blueprintsPositions.push_back(point->GetTransform());
        }
        auto* blueprint = engine::SceneObject::Create("Bubble");
        blueprint->AddComponent<LauncherGame::ItemLauncherGame>();
        blueprint->SetActive(false);
        // Six items for five cells, so the pool is larger than the number of places to fill.
        for (int i = 0; i < 6; ++i) controller->blueprints.push_back(blueprint);
        // The pool queue is filled from the blueprints during this first frame.
        Step(1);
    }
    LauncherGame::LauncherGameController* controller = nullptr;
};

TEST_F(LauncherToyTest, ProbingFindsTheNextFreeCellAndCellFourTakesTheSecondParent)
{
    ASSERT_EQ(controller->poolQueue.size(), 6u);
    // With only cell 4 free, probing from 2 passes 2 and 3 and stops at 4.
    controller->cell = {1, 1, 1, 1, 0};
    EXPECT_EQ(controller->SpawnFromPool(2), 4);
    // A spawned item goes to the back of the queue.
    engine::SceneObject* spawned = controller->poolQueue.back().Get();
    EXPECT_EQ(spawned->GetTransform()->Parent(), controller->itemPos1.Get());
    EXPECT_EQ(spawned->GetTransform()->Position(), engine::Vector3(400, 0, 0));
    EXPECT_EQ(controller->cell[4], 1);
    EXPECT_EQ(controller->SpawnFromPool(0), -1) << "every cell busy: nothing spawns";
    controller->InvokeTap(1);
    // Probing wraps round: from 3 it passes 3, 4 and 0, all busy, and finds cell 1, which the tap
    // has just freed.
    EXPECT_EQ(controller->SpawnFromPool(3), 1);
}

TEST_F(LauncherToyTest, ARunningItemIsNotRestartedInAnotherCell)
{
    // With a single item in the pool, the second spawn must meet the one that is still running.
    controller->poolQueue.resize(1);
    EXPECT_EQ(controller->SpawnFromPool(0), 0);
    EXPECT_EQ(controller->SpawnFromPool(1), -1);
    EXPECT_EQ(controller->cell[0], 1);
    EXPECT_EQ(controller->cell[1], 0) << "the skipped spawn leaves its cell free";
}

TEST_F(LauncherToyTest, TheFirstSpawnComesAboutThreeSecondsAfterStart)
{
    auto active = [&] {
        int n = 0;
        for (auto& item : controller->poolQueue) n += item->ActiveSelf() ? 1 : 0;
        return n;
    };
    // 55 frames are 2.75 s and ten more make 3.25 s, so the spawn is held between the two.
    Step(55, 0.05f);
    EXPECT_EQ(active(), 0);
    Step(10, 0.05f);
    EXPECT_EQ(active(), 1);
}

} // namespace
} // namespace Velmora
