/*
 * Builds the wall grid the maze generators carve, removes single walls, and turns a cell's address
 * back into its position.
 */
#include "GameContents/kits/mazes/MazeCell.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Mazes {

void MazeWall::DestroyWallIfItExists()
{
    if (!*this) return;
    exists = false;
    if (object) engine::Object::Destroy(object.Get());
}

std::shared_ptr<MazeGrid> MazeGrid::WithAllWalls(int columns, int rows)
{
    auto grid = std::make_shared<MazeGrid>(columns, rows);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            MazeCell& cell = grid->At(x, y);
            // Neighbours share one stored wall: a 3 by 2 grid has 6 north, 6 east, 3 south and 2
            // west walls, 17 in all.
            cell.north.exists = cell.east.exists = true;
            cell.south.exists = y == 0;
            cell.west.exists = x == 0;
        }
    return grid;
}

void MazeGrid::PositionOf(const MazeCell* cell, int& x, int& y) const
{
    // Reverses the index made in At, so the cell must belong to this grid. With 3 rows, index 7 is
    // x 2, y 1.
    const auto index = size_t(cell - _cells.data());
    x = int(index / size_t(_rows));
    y = int(index % size_t(_rows));
}

void MazeGrid::ClearVisited()
{
    for (auto& cell : _cells) cell.visited = false;
}

} // namespace GameContents::Mazes
