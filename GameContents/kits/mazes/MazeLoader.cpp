/*
 * Builds a grid of floor cells and walls, has a maze generated in it and announces the result.
 * Start first makes the size usable, then InitializeMaze walls in the cells,
 * HuntAndKillMazeAlgorithm works on that grid, the scales are settled and MazeCreatedAction hands
 * the shared grid to its listeners. The event has to come last, since Pathfinder measures the
 * floors' world positions when it arrives. In the tap form the character, door and keys are placed
 * before the maze is generated.
 */
#include "GameContents/kits/mazes/MazeLoader.h"

#include "GameContents/kits/mazes/HuntAndKillMazeAlgorithm.h"
#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace GameContents::Mazes {

namespace {
// The maze lies this far behind its centre's depth.
const float kDepth = 25;
} // namespace

bool MazeLoader::TapForm() { return Context().Family<MazesFamily>().settings.tapLoader; }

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
    const bool tap = TapForm();
    const int W = columns, H = rows;
    mazeCells = std::make_shared<MazeGrid>(W, H);
    const engine::Vector3 centre = tap ? startPosition : engine::Vector3{};
    const float h = size / 2;
    // Half a cell for each column but one: 5 columns of size 2 run from centre - 4 to centre + 4.
    // Rows use rows - 0.5 instead, so 5 of them run from -4.5 to 3.5.
    const float x0 = centre.x - h * float(W - 1);
    const float y0 = centre.y - h * (float(H) - 0.5f); // a quarter cell below the centre
    const float z = centre.z + kDepth;
    engine::SceneObject* floorTemplate = floor ? floor->GetSceneObject() : nullptr;
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            MazeCell& cell = mazeCells->At(x, y);
            const float px = x0 + size * float(x);
            const float py = y0 + size * float(y);
            auto addWall = [&](MazeWall& side, engine::Vector3 at, bool turned) {
                // The side counts as a wall even when no object could be made, so the maze can be
                // generated without a wall template; `shown` tells whether there is an object.
                side.exists = true;
                side.object = Place(wall.Get(), at, turned, wallHolder.Get());
                side.shown = bool(side.object);
                if (tap) _wallObjList.push_back(side.object);
            };
            if (engine::SceneObject* made = Place(floorTemplate, {px, py, z}, false, floorHolder.Get()))
                cell.floor = made->GetComponent<FloorCell>();
            // Neighbours share a wall, so a cell makes its north and east sides, and only the
            // first row and column add south and west. A 2x2 grid gets 8 + 4 = 12 walls, not 16. A
            // shared wall is thus recorded in just one of its two cells.
            if (y == 0) addWall(cell.south, {px, py - h, z}, false);
            addWall(cell.north, {px, py + h, z}, false);
            if (x == 0) addWall(cell.west, {px - h, py, z}, true);
            addWall(cell.east, {px + h, py, z}, true);
        }
    // Passes the centre's own depth and not `z`, because SetPosition adds kDepth itself.
    if (tap) InitializePositions(x0, y0, centre.z);
}

void MazeLoader::InitializePositions(float x0, float y0, float z0)
{
    // Each key gets its own band of rows. With 10 rows q is 2 and the keys fall in rows 0-1, 2-3,
    // 4-5 and 6-7; with 10 columns they fall in columns 5 to 8, which leaves the last column to
    // the door.
    const int q = rows / 4;
    int fromKeyX = columns - 5, toKeyX = columns - 2;
    if (columns < 5 || rows < 4) {
        // Below 5 x 4 the key ranges reach off the grid, where no key could be collected.
        engine::Log::Warning("MazeLoader \"" + Name() + "\": a " + std::to_string(columns) + "x" + std::to_string(rows) +
                             " tap maze is too small for its key parts (5x4 at least); they are kept inside the grid");
        fromKeyX = std::clamp(fromKeyX, 0, columns - 1);
        toKeyX = std::clamp(toKeyX, 0, columns - 1);
    }
    auto& family = Context().Family<MazesFamily>();
    // CharacterCreated goes out before the maze is generated and before MazeCreatedAction, so a
    // listener learns the cell ahead of the grid.
    SetPosition(character.Get(), 0, 0, 0, rows - 1, x0, y0, z0, [&family](engine::Vector2Int cell) {
        if (!family.CharacterCreated.IsEmpty()) family.CharacterCreated.Raise(cell);
    });
    SetPosition(door.Get(), columns - 1, columns - 1, 0, rows - 1, x0, y0, z0, nullptr);
    engine::Transform* keys[] = {key1.Get(), key2.Get(), key3.Get(), key4.Get()};
    for (int k = 0; k < 4; ++k) {
        const int fromY = std::min(k * q, rows - 1);
        // Below 4 rows q is 0 and toY is -1; SetPosition then takes the lower end, row 0.
        const int toY = std::min((k + 1) * q - 1, rows - 1);
        SetPosition(keys[k], fromKeyX, toKeyX, fromY, toY, x0, y0, z0, nullptr);
    }
}

void MazeLoader::SetPosition(engine::Transform* obj, int fromX, int toX, int fromY, int toY, float x0, float y0,
                             float z0, const std::function<void(engine::Vector2Int)>& placed)
{
    auto draw = [](int from, int to) { return to > from ? engine::Random::Range(from, to + 1) : from; };
    const int column = draw(fromX, toX);
    const int row = draw(fromY, toY);
    if (obj) obj->SetPosition({x0 + size * float(column), y0 + size * float(row), z0 + kDepth});
    // Runs without an object too, so CharacterCreated is raised even when no character is set.
    if (placed) placed({column, row});
}

void MazeLoader::OverrideWallScales()
{
    const float s = _overrideWallScaleX;
    // Walls removed this frame still stand until its end and take the scale too.
    for (auto& piece : _wallObjList)
        if (piece) piece->GetTransform()->SetLocalScale({s, s, s});
}

void MazeLoader::Start()
{
    auto& family = Context().Family<MazesFamily>();
    const bool tap = TapForm();
    if (!tap && (columns < 2 || rows < 2)) {
        // The path finder measures its cells between (0, 0) and (1, 1).
        engine::Log::Warning("MazeLoader \"" + Name() + "\": a " + std::to_string(columns) + "x" +
                             std::to_string(rows) + " grid is too small (2x2 at least); it is built as 2x2");
        columns = std::max(columns, 2);
        rows = std::max(rows, 2);
    }
    if (tap && (columns < 1 || rows < 1)) {
        engine::Log::Warning("MazeLoader \"" + Name() + "\": a " + std::to_string(columns) + "x" +
                             std::to_string(rows) + " grid has no cell; it is built as 1x1");
        columns = std::max(columns, 1);
        rows = std::max(rows, 1);
    }
    if (!wall || !floor) engine::Log::Warning("MazeLoader \"" + Name() + "\": no wall or floor template; the maze is built without them");
    family.numbers.asWritten = family.settings.keyDigitsAsWritten;
    InitializeMaze();
    HuntAndKillMazeAlgorithm algorithm(mazeCells, family.numbers, tap);
    algorithm.CreateMaze();
    if (tap) {
        if (_isOverrideWallScales) OverrideWallScales();
    } else {
        // Squeezes the rows and flattens the depth after the children are placed. From a scale of
        // 1 under an unscaled parent, rows 2 apart end 1.8 apart, and that is the spacing
        // Pathfinder measures.
        if (wallHolder) wallHolder->SetLocalScale({1, 0.9f, 0});
        if (floorHolder) floorHolder->SetLocalScale({1, 0.9f, 0});
        engine::Log::Info("MazeCreatedAction");
    }
    if (!family.MazeCreatedAction.IsEmpty()) family.MazeCreatedAction.Raise(mazeCells, {columns, rows});
}

} // namespace GameContents::Mazes
