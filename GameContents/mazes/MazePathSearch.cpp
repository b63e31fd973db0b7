/*
 * Searches a maze grid depth first from a start cell, with its own stack in place of recursion.
 * Reached cells are marked visited and linked through previousCell to the cell they were entered
 * from, so following the links back retraces a route. The marks stay in the grid, and a cell
 * already marked when a search begins is not entered.
 */
#include "GameContents/mazes/MazePathSearch.h"

#include <vector>

namespace GameContents::Mazes {

MazeCell* MazePathSearch::OpenNeighbour(MazeGrid& grid, int x, int y, int direction)
{
    static const int dx[4] = {1, -1, 0, 0};
    static const int dy[4] = {0, 0, 1, -1};
    const int nx = x + dx[direction], ny = y + dy[direction];
    if (!grid.Contains(nx, ny)) return nullptr;
    const MazeCell& here = grid.At(x, y);
    MazeCell& there = grid.At(nx, ny);
    bool open = false;
    // Both facing walls must be gone: from (2,3), direction 0 looks at (3,3) and needs here.east
    // and there.west to be false.
    switch (direction) {
    case 0: open = !here.east && !there.west; break;
    case 1: open = !here.west && !there.east; break;
    case 2: open = !here.north && !there.south; break;
    default: open = !here.south && !there.north; break;
    }
    return open && !there.visited ? &there : nullptr;
}

void MazePathSearch::Search(MazeGrid& grid, engine::Vector2Int from, std::optional<engine::Vector2Int> target)
{
    if (!grid.Contains(from.x, from.y)) return;
    struct Frame {
        int x, y;
        int next; // the next direction to look at; 4 when done
    };
    auto isTarget = [&](int x, int y) { return target && target->x == x && target->y == y; };
    std::vector<Frame> stack;
    grid.At(from.x, from.y).visited = true;
    // A frame that starts at 4 is popped unexpanded, so no route runs through the target, while
    // other branches go on.
    stack.push_back({from.x, from.y, isTarget(from.x, from.y) ? 4 : 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= 4) {
            stack.pop_back();
            continue;
        }
        // Read and advance top before the push below, which may move the stack's storage and leave
        // the reference dangling.
        const int direction = top.next++;
        MazeCell* neighbour = OpenNeighbour(grid, top.x, top.y, direction);
        if (!neighbour) continue;
        neighbour->previousCell = &grid.At(top.x, top.y);
        neighbour->visited = true;
        int nx = 0, ny = 0;
        grid.PositionOf(neighbour, nx, ny);
        stack.push_back({nx, ny, isTarget(nx, ny) ? 4 : 0});
    }
}

} // namespace GameContents::Mazes
