#include "GameContents/games/maze/Fenwarlo_maze_af74f2d2/ModuleProfile.h"

#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::Fenwarlo_maze_af74f2d2::test {
namespace {

class TapMazeModuleTest : public engine::test::EngineTest {};

TEST_F(TapMazeModuleTest, TheTapMazeAndItsKitComeByTheModulesNames)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    for (const char* name : {"MazeLoader", "TapMazePlayerController", "PlayerTag", "CollectableKeyParts", "Door", "MazeControllerFirstStage", "MazeControllerSecondStage", "MazeFinalElement", "DynamicAnimationHelper", "GameLogic", "PlayerHelp"})
        EXPECT_NE(registry.FindComponent(kTypePrefix + name), nullptr) << name;
    auto* obj = engine::SceneObject::Create("Character");
    const auto* make = registry.FindComponent(kTypePrefix + "DraggerForRigidbody2D");
    ASSERT_NE(make, nullptr);
    EXPECT_NE(dynamic_cast<Toolkit::DraggerForRigidbody2D*>((*make)(*obj)), nullptr);
}

} // namespace
} // namespace GameContents::Fenwarlo_maze_af74f2d2::test
