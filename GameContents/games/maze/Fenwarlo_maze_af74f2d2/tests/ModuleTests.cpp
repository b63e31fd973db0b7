/*
 * Registers the tap maze module in a test engine and checks its type names, among them the
 * animation helper that its Register adds after the kit and the family.
 */
#include "GameContents/games/maze/Fenwarlo_maze_af74f2d2/ModuleProfile.h"

#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/mazes/testing/ModuleNames.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::Fenwarlo_maze_af74f2d2::test {
namespace {

class TapMazeModuleTest : public engine::test::EngineTest {};

TEST_F(TapMazeModuleTest, TheTapMazeAndItsKitComeByTheModulesNames)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    const auto names = {
        "MazeLoader", "TapMazePlayerController", "PlayerTag", "CollectableKeyParts", "Door",
        "MazeControllerFirstStage", "MazeControllerSecondStage", "MazeFinalElement", "DynamicAnimationHelper",
        "GameLogic", "PlayerHelp"};
    // The toolkit's dragger is expected here, not the mazes' class of the same name: this module's
    // profile isn't built from DragMazeToolkit.
    Mazes::testing::ExpectNamesAndDragger<Toolkit::DraggerForRigidbody2D>(registry, kTypePrefix, names);
}

} // namespace
} // namespace GameContents::Fenwarlo_maze_af74f2d2::test
