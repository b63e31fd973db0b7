/*
 * Tracks which cell the character is in and finds the way from there to the exit in the last
 * column and row. MazeCreatedAction delivers the grid and sets the cell measures,
 * PlayerPositionUpdatedAction keeps the current cell, and both FindPath forms start from
 * WayFromCharacter. The search runs from the exit to the character, so following `previousCell`
 * from the character leads forward to the exit, with no list to reverse.
 */
#include "GameContents/kits/mazes/Pathfinder.h"

#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/MazePathSearch.h"
#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"

#include <cmath>

namespace GameContents::Mazes {

namespace {
engine::Vector3 FloorPosition(MazeGrid& grid, int x, int y)
{
    const auto& floor = grid.At(x, y).floor;
    return floor ? floor->GetTransform()->Position() : engine::Vector3{};
}
} // namespace

void Pathfinder::OnEnable()
{
    auto& family = Context().Family<MazesFamily>();
    family.MazeCreatedAction.Add(this, &Pathfinder::UpdateCells);
    family.PlayerPositionUpdatedAction.Add(this, &Pathfinder::UpdatePlayerPosition);
}

void Pathfinder::OnDisable()
{
    auto& family = Context().Family<MazesFamily>();
    family.MazeCreatedAction.Remove(this, &Pathfinder::UpdateCells);
    family.PlayerPositionUpdatedAction.Remove(this, &Pathfinder::UpdatePlayerPosition);
}

void Pathfinder::UpdateCells(std::shared_ptr<MazeGrid> grid, engine::Vector2Int size)
{
    engine::Log::Info("Pathfinder: a " + std::to_string(size.x) + "x" + std::to_string(size.y) + " maze");
    mazeCells = std::move(grid);
    if (!mazeCells || mazeCells->Columns() < 2 || mazeCells->Rows() < 2) return;
    // Measured from the placed floors and not from the loader's size, since the holders may be
    // scaled. Without floors both positions are zero, the cell size is 0 and CellOf puts the
    // character outside the grid.
    const engine::Vector3 d = FloorPosition(*mazeCells, 1, 1) - FloorPosition(*mazeCells, 0, 0);
    cellSize = {d.x, d.y};
    mazeSize = size;
    offset = {size.x / 2, size.y / 2};
    mazeCells->ClearVisited();
    MazePathSearch::Search(*mazeCells, {mazeCells->Columns() - 1, mazeCells->Rows() - 1}, std::nullopt);
}

engine::Vector2Int Pathfinder::CellOf(engine::Vector3 p, engine::Vector2 size, engine::Vector2Int off)
{
    // Half-way values go to the even neighbour (2.5 to 2, 3.5 to 4).
    // A value no cell can have (no floors to measure, a position far off) lies outside the grid.
    auto r = [](float v) {
        const double rounded = std::nearbyint(double(v));
        return std::isfinite(rounded) && std::fabs(rounded) < 1e6 ? int(rounded) : -1000000;
    };
    // World 0 falls in the middle cell: with 5 columns 2 apart the offset is 2, so x = -4 gives -2
    // + 2 = column 0.
    return {r(p.x / size.x) + off.x, r(p.y / size.y) + off.y};
}

void Pathfinder::UpdatePlayerPosition(engine::Vector3 position) { currentPosition = CellOf(position, cellSize, offset); }

MazeCell* Pathfinder::WayFromCharacter()
{
    MazeGrid* grid = mazeCells.get();
    if (!grid || grid->Empty() || !grid->Contains(currentPosition.x, currentPosition.y)) return nullptr;
    grid->ClearVisited();
    MazePathSearch::Search(*grid, {grid->Columns() - 1, grid->Rows() - 1}, currentPosition);
    // The search starts at the exit and gives it no link, so a character standing there gets null,
    // like one outside the grid.
    return grid->At(currentPosition.x, currentPosition.y).previousCell;
}

bool Pathfinder::FindPath(std::vector<engine::Vector3>& points)
{
    points.clear();
    MazeCell* c = WayFromCharacter();
    if (!c) return false;
    // Leaves out the character's own cell and the exit: the way (0, 0), (1, 0), (1, 1), (2, 1)
    // gives the floors of (1, 0) and (1, 1). Right beside the exit the list is empty and the
    // result still true, so ShowWay tests for both.
    for (; c->previousCell; c = c->previousCell)
        points.push_back(c->floor ? c->floor->GetTransform()->Position() : engine::Vector3{});
    return true;
}

engine::Routine Pathfinder::FindPath()
{
    std::shared_ptr<MazeGrid> grid = mazeCells; // kept while the routine runs
    MazeCell* c = WayFromCharacter();
    if (!c) co_return;
    while (c->previousCell) {
        if (c->floor) c->floor->Show();
        c = c->previousCell;
        // Ten frames pass before the next cell lights up, so the way appears step by step.
        for (int frame = 0; frame < 10; ++frame) co_await engine::WaitForEndOfFrame{};
    }
}

} // namespace GameContents::Mazes
