/*
 * Builds a maze when the scene starts. Start raises the grid to at least 2x2, InitializeMaze
 * places a floor and walls for each cell, HuntAndKillMazeAlgorithm works on that same grid, and
 * MazeCreatedAction then hands it to the listeners. The order counts: the holders are scaled after
 * all copies have their world positions, and the event comes last so that listeners receive the
 * finished grid.
 */
#include "GameContents/mazes/MazeLoader.h"

#include "GameContents/mazes/HuntAndKillMazeAlgorithm.h"
#include "GameContents/mazes/MazesFamily.h"

#include "GameContents/toolkit/core/ModuleContext.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Mazes {

namespace {
const float kDepth = 25;
} // namespace

engine::SceneObject* MazeLoader::Place(engine::SceneObject* original, engine::Vector3 at, bool turned,
                                       engine::Transform* holder)
{
    // The copy goes under its holder with the template's own local scale, then to its world place.
    engine::SceneObject* copy = Context().InstantiateOwned(original, holder);
    if (!copy) return nullptr;
    copy->SetActive(true);
    engine::Transform* t = copy->GetTransform();
    t->SetPosition(at);
    t->SetRotation(turned ? engine::Quaternion::Euler({0, 0, 90}) : engine::Quaternion::Identity());
    return copy;
}

void MazeLoader::InitializeMaze()
{
    const int W = columns, H = rows;
    mazeCells = std::make_shared<MazeGrid>(W, H);
    const float h = size / 2;
    engine::SceneObject* floorTemplate = floor ? floor->GetSceneObject() : nullptr;
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            MazeCell& cell = mazeCells->At(x, y);
            // Centres the columns on x = 0: with size 2 and 3 columns, h is 1 and the cells stand
            // at -2, 0 and 2. The rows sit h/2 lower than centred: 3 rows stand at -2.5, -0.5 and
            // 1.5.
            const float px = size * float(x) - h * float(W - 1);
            const float py = size * float(y) - h * (float(H) - 0.5f);
            auto addWall = [&](MazeWall& side, engine::Vector3 at, bool turned) {
                // Set even when Place returns null, so the grid's logic does not depend on a
                // visible wall.
                side.exists = true;
                side.object = Place(wall.Get(), at, turned, wallHolder.Get());
            };
            if (engine::SceneObject* made = Place(floorTemplate, {px, py, kDepth}, false, floorHolder.Get()))
                cell.floor = made->GetComponent<FloorCell>();
            // Each cell adds its north and east walls, and only the first row and column add south
            // and west ones, so neighbours do not get two walls on one edge. A 2x2 grid has 8 + 2
            // + 2 = 12 walls.
            if (y == 0) addWall(cell.south, {px, py - h, kDepth}, false);
            addWall(cell.north, {px, py + h, kDepth}, false);
            if (x == 0) addWall(cell.west, {px - h, py, kDepth}, true);
            addWall(cell.east, {px + h, py, kDepth}, true);
        }
}

void MazeLoader::Start()
{
    auto& family = Context().Family<MazesFamily>();
    if (columns < 2 || rows < 2) {
        // The path finder measures its cells between (0, 0) and (1, 1).
        engine::Log::Warning("MazeLoader \"" + Name() + "\": a " + std::to_string(columns) + "x" +
                             std::to_string(rows) + " grid is too small (2x2 at least); it is built as 2x2");
        columns = std::max(columns, 2);
        rows = std::max(rows, 2);
    }
    if (!wall || !floor) engine::Log::Warning("MazeLoader \"" + Name() + "\": no wall or floor template; the maze is built without them");
    InitializeMaze();
    HuntAndKillMazeAlgorithm algorithm(mazeCells, family.numbers);
    algorithm.CreateMaze();
    // Scaling now moves the placed copies with their holder, drawing the rows together to 0.9 of
    // their spacing; scaling before placement would not, as Place sets world positions. The z
    // factor of 0 flattens the copies onto the holder's plane.
    if (wallHolder) wallHolder->SetLocalScale({1, 0.9f, 0});
    if (floorHolder) floorHolder->SetLocalScale({1, 0.9f, 0});
    engine::Log::Info("MazeCreatedAction");
    if (!family.MazeCreatedAction.IsEmpty()) family.MazeCreatedAction.Raise(mazeCells, {columns, rows});
}

} // namespace GameContents::Mazes
