#pragma once
#include "GameContents/kits/mazes/MazeCell.h"

#include "engine/core/Vector.h"

#include <optional>

namespace GameContents::Mazes {

// The depth-first search of the path finder: from a cell it marks every cell it reaches and
// links each to the cell it was reached from (`previousCell`), looking at the neighbours right,
// left, above and below, and going no further past the target. An explicit stack in place of
// recursion, so that a large grid cannot exhaust the call stack; the links come out the same.
struct MazePathSearch {
    using SideTest = bool (*)(const MazeCell&);
    static void Search(MazeGrid& grid, engine::Vector2Int from, std::optional<engine::Vector2Int> target);
    // One try of the search: when `predicateA` holds for A, `predicateB` for B and B is
    // unvisited, B is linked to A and marked; true when B was taken.
    static bool FindEdge(MazeGrid& grid, engine::Vector2Int a, engine::Vector2Int b, SideTest predicateA,
                         SideTest predicateB);
    // The neighbour in `direction` (0 right, 1 left, 2 above, 3 below) when no wall stands
    // between on either side and it is unvisited.
    static MazeCell* OpenNeighbour(MazeGrid& grid, int x, int y, int direction);
};

} // namespace GameContents::Mazes
