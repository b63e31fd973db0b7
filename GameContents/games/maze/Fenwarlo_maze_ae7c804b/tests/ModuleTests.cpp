/*
 * Registers the module in a test engine and hands its prefix, the expected type names and the
 * expected dragger class to the shared name check.
 */
#include "GameContents/games/maze/Fenwarlo_maze_ae7c804b/ModuleProfile.h"

#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/mazes/testing/ModuleNames.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::Fenwarlo_maze_ae7c804b::test {
namespace {

class SecondDragMazeModuleTest : public engine::test::EngineTest {};

TEST_F(SecondDragMazeModuleTest, TheDragMazeComesByTheModulesNamesWithItsOwnDragger)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    const auto names = {
        "MazeLoader", "Pathfinder", "PlayerControllerMaze2", "MazeGameLogicElement", "MazeFinalElement",
        "GameLogic", "IntroElement"};
    // Two kits have a class of this name. The template argument picks the mazes' one, which this
    // module is expected to register.
    Mazes::testing::ExpectNamesAndDragger<Mazes::DraggerForRigidbody2D>(registry, kTypePrefix, names);
}

} // namespace
} // namespace GameContents::Fenwarlo_maze_ae7c804b::test
