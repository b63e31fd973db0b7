/*
 * Walks a maze depth first from one cell and leaves the result in the cells themselves: `visited`
 * marks what was reached, and `previousCell` points one step back toward the start. Search drives
 * the walk, OpenNeighbour picks the side tests for a direction and FindEdge takes the cell. Marks
 * are not cleared here, so callers run ClearVisited first.
 */
#include "GameContents/kits/mazes/MazePathSearch.h"

#include <vector>

namespace GameContents::Mazes {

namespace {
bool NoEast(const MazeCell& c) { return !c.east; }
bool NoWest(const MazeCell& c) { return !c.west; }
bool NoNorth(const MazeCell& c) { return !c.north; }
bool NoSouth(const MazeCell& c) { return !c.south; }
} // namespace

bool MazePathSearch::FindEdge(MazeGrid& grid, engine::Vector2Int a, engine::Vector2Int b, SideTest predicateA,
                              SideTest predicateB)
{
    MazeCell& from = grid.At(a.x, a.y);
    MazeCell& to = grid.At(b.x, b.y);
    if (!predicateA(from) || !predicateB(to) || to.visited) return false;
    to.previousCell = &from;
    to.visited = true;
    return true;
}

MazeCell* MazePathSearch::OpenNeighbour(MazeGrid& grid, int x, int y, int direction)
{
    static const int dx[4] = {1, -1, 0, 0};
    static const int dy[4] = {0, 0, 1, -1};
    // The side of this cell and the facing side of the neighbour, both of which must be empty.
    static const SideTest own[4] = {NoEast, NoWest, NoNorth, NoSouth};
    // Both sides are tested because MazeLoader records a shared wall in one cell only: going left
    // from (3, 1), the wall is found as the east side of (2, 1).
    static const SideTest facing[4] = {NoWest, NoEast, NoSouth, NoNorth};
    const int nx = x + dx[direction], ny = y + dy[direction];
    if (!grid.Contains(nx, ny)) return nullptr;
    return FindEdge(grid, {x, y}, {nx, ny}, own[direction], facing[direction]) ? &grid.At(nx, ny) : nullptr;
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
    // A target's frame starts at 4 and is popped without being expanded, while the other branches
    // are still searched to their ends.
    stack.push_back({from.x, from.y, isTarget(from.x, from.y) ? 4 : 0});
    while (!stack.empty()) {
        // The push_back below can move the frames, so `top` must not be read after it.
        Frame& top = stack.back();
        if (top.next >= 4) {
            stack.pop_back();
            continue;
        }
        const int direction = top.next++;
        MazeCell* neighbour = OpenNeighbour(grid, top.x, top.y, direction);
        if (!neighbour) continue;
        int nx = 0, ny = 0;
        grid.PositionOf(neighbour, nx, ny);
        stack.push_back({nx, ny, isTarget(nx, ny) ? 4 : 0});
    }
}

} // namespace GameContents::Mazes
