/*
 * Carves a maze into a grid by removing walls, then opens the exit or the whole frame. A random
 * walk and a scan take turns, sharing the current cell and the visited flags: the walk stops when
 * its cell has no unvisited neighbour, and the scan picks the cell for the next walk or ends the
 * loop. The flags are set here but not cleared, so a grid must arrive with them false to be carved
 * in full.
 */
#include "GameContents/kits/mazes/HuntAndKillMazeAlgorithm.h"

#include "engine/core/Random.h"

namespace GameContents::Mazes {

int ProceduralNumberGenerator::GetNextNumber()
{
    // The position wraps at the key's length, so the key must not be empty. Unless `asWritten` is
    // set, a digit is brought into 1 to 4: 7 becomes 7 % 4 + 1 = 4.
    const int digit = key[size_t(currentPosition) % key.size()] - '0';
    ++currentPosition;
    return asWritten ? digit : digit % 4 + 1;
}

MazeAlgorithm::MazeAlgorithm(std::shared_ptr<MazeGrid> grid, ProceduralNumberGenerator& numbers_, bool openWholeFrame_)
    : mazeCells(std::move(grid)), numbers(numbers_), openWholeFrame(openWholeFrame_)
{
    // Without a grid both sizes stay 0 and CreateMaze returns at once.
    if (mazeCells) {
        mazeRows = mazeCells->Columns();
        mazeColumns = mazeCells->Rows();
    }
}

// A draw of 37 and a digit of 3 give 40 % 4 = 0. Kill and DestroyAdjacentWall each map the result
// to a side in their own order: 2 is north in one and south in the other.
int HuntAndKillMazeAlgorithm::Direction() { return (engine::Random::Range(0, 100) + numbers.GetNextNumber()) % 4; }

void HuntAndKillMazeAlgorithm::CreateMaze()
{
    if (!mazeCells || mazeCells->Empty()) return;
    HuntAndKill();
    if (!openWholeFrame) {
        MazeCell& exit = mazeCells->At(mazeRows - 1, mazeColumns - 1);
        exit.east.DestroyWallIfItExists();
        exit.north.DestroyWallIfItExists();
        return;
    }
    MazeGrid& g = *mazeCells;
    for (int r = 0; r < mazeRows; ++r) g.At(r, mazeColumns - 1).north.DestroyWallIfItExists();
    for (int c = 0; c < mazeColumns; ++c) g.At(mazeRows - 1, c).east.DestroyWallIfItExists();
    for (int r = 0; r < mazeRows; ++r) g.At(r, 0).south.DestroyWallIfItExists();
    for (int c = 0; c < mazeColumns; ++c) g.At(0, c).west.DestroyWallIfItExists();
}

void HuntAndKillMazeAlgorithm::HuntAndKill()
{
    // The walk starts at the bottom-left cell, which Hunt relies on being visited.
    mazeCells->At(currentRow, currentColumn).visited = true;
    while (!courseComplete) {
        Kill();
        Hunt();
    }
}

bool HuntAndKillMazeAlgorithm::RouteStillAvailable(int row, int column) const
{
    // At does not check its indices, so each bound must be tested before the neighbour is read.
    auto open = [&](int x, int y) { return !mazeCells->At(x, y).visited; };
    return (row >= 1 && open(row - 1, column)) || (row < mazeRows - 1 && open(row + 1, column)) ||
           (column >= 1 && open(row, column - 1)) || (column < mazeColumns - 1 && open(row, column + 1));
}

bool HuntAndKillMazeAlgorithm::CellIsAvailable(int row, int column) const
{
    return mazeCells->Contains(row, column) && !mazeCells->At(row, column).visited;
}

void HuntAndKillMazeAlgorithm::Kill()
{
    MazeGrid& g = *mazeCells;
    // A turn towards a visited cell or off the grid changes nothing and another is drawn; the loop
    // condition guarantees that some turn is possible.
    while (RouteStillAvailable(currentRow, currentColumn)) {
        MazeCell& here = g.At(currentRow, currentColumn);
        switch (Direction()) {
        case 0:
            if (CellIsAvailable(currentRow - 1, currentColumn)) {
                // A wall between two cells is stored in only one of them, so it is removed from
                // both sides and the call on the side without it does nothing.
                here.west.DestroyWallIfItExists();
                g.At(currentRow - 1, currentColumn).east.DestroyWallIfItExists();
                --currentRow;
            }
            break;
        case 1:
            if (CellIsAvailable(currentRow + 1, currentColumn)) {
                here.east.DestroyWallIfItExists();
                g.At(currentRow + 1, currentColumn).west.DestroyWallIfItExists();
                ++currentRow;
            }
            break;
        case 2:
            if (CellIsAvailable(currentRow, currentColumn + 1)) {
                here.north.DestroyWallIfItExists();
                g.At(currentRow, currentColumn + 1).south.DestroyWallIfItExists();
                ++currentColumn;
            }
            break;
        default:
            if (CellIsAvailable(currentRow, currentColumn - 1)) {
                here.south.DestroyWallIfItExists();
                g.At(currentRow, currentColumn - 1).north.DestroyWallIfItExists();
                --currentColumn;
            }
            break;
        }
        g.At(currentRow, currentColumn).visited = true;
    }
}

void HuntAndKillMazeAlgorithm::Hunt()
{
    // Assumed finished until a cell is found. The scan reaches a cell's left and lower neighbours
    // before the cell itself, so the first unvisited cell always has a visited one beside it, and
    // no cell is left over when the scan finds nothing.
    courseComplete = true;
    for (int r = 0; r < mazeRows; ++r)
        for (int c = 0; c < mazeColumns; ++c)
            if (!mazeCells->At(r, c).visited && CellHasAnAdjacentVisitedCell(r, c)) {
                courseComplete = false;
                currentRow = r;
                currentColumn = c;
                DestroyAdjacentWall(r, c);
                mazeCells->At(r, c).visited = true;
                return;
            }
}

// Right and above are looked at only below the last two columns and rows.
bool HuntAndKillMazeAlgorithm::CellHasAnAdjacentVisitedCell(int row, int column) const
{
    auto seen = [&](int x, int y) { return mazeCells->At(x, y).visited; };
    return (row >= 1 && seen(row - 1, column)) || (row < mazeRows - 2 && seen(row + 1, column)) ||
           (column >= 1 && seen(row, column - 1)) || (column < mazeColumns - 2 && seen(row, column + 1));
}

void HuntAndKillMazeAlgorithm::DestroyAdjacentWall(int row, int column)
{
    MazeGrid& g = *mazeCells;
    MazeCell& here = g.At(row, column);
    // Draws until a direction leads to a visited neighbour. The bounds must stay the same as in
    // CellHasAnAdjacentVisitedCell: a neighbour accepted there but refused here could leave this
    // loop without an end.
    for (;;) {
        switch (Direction()) {
        case 0:
            if (row >= 1 && g.At(row - 1, column).visited) {
                here.west.DestroyWallIfItExists();
                g.At(row - 1, column).east.DestroyWallIfItExists();
                return;
            }
            break;
        case 1:
            if (row < mazeRows - 2 && g.At(row + 1, column).visited) {
                here.east.DestroyWallIfItExists();
                g.At(row + 1, column).west.DestroyWallIfItExists();
                return;
            }
            break;
        case 2:
            if (column >= 1 && g.At(row, column - 1).visited) {
                here.south.DestroyWallIfItExists();
                g.At(row, column - 1).north.DestroyWallIfItExists();
                return;
            }
            break;
        default:
            if (column < mazeColumns - 2 && g.At(row, column + 1).visited) {
                here.north.DestroyWallIfItExists();
                g.At(row, column + 1).south.DestroyWallIfItExists();
                return;
            }
            break;
        }
    }
}

} // namespace GameContents::Mazes
