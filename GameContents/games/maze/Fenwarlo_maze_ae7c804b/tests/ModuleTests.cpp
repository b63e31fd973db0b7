#include "GameContents/games/maze/Fenwarlo_maze_ae7c804b/ModuleProfile.h"

#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::Fenwarlo_maze_ae7c804b::test {
namespace {

class SecondDragMazeModuleTest : public engine::test::EngineTest {};

TEST_F(SecondDragMazeModuleTest, TheDragMazeComesByTheModulesNamesWithItsOwnDragger)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    for (const char* name : {"MazeLoader", "Pathfinder", "PlayerControllerMaze2", "MazeGameLogicElement", "MazeFinalElement", "GameLogic", "IntroElement"})
        EXPECT_NE(registry.FindComponent(kTypePrefix + name), nullptr) << name;
    auto* obj = engine::SceneObject::Create("Character");
    const auto* make = registry.FindComponent(kTypePrefix + "DraggerForRigidbody2D");
    ASSERT_NE(make, nullptr);
    EXPECT_NE(dynamic_cast<Mazes::DraggerForRigidbody2D*>((*make)(*obj)), nullptr);
}

} // namespace
} // namespace GameContents::Fenwarlo_maze_ae7c804b::test
