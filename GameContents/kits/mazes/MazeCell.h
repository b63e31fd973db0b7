#pragma once
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace GameContents::Mazes {

class FloorCell;

// One side wall of a cell: present until removed. A wall shown by a scene object stands until
// that object is gone, which is at the end of the frame in which it was removed.
struct MazeWall {
    bool exists = false;
    engine::Ref<engine::SceneObject> object;
    bool shown = false; // built with a scene object

    explicit operator bool() const { return shown ? bool(object) : exists; }
    // Removes the wall (destroying its object); nothing for a wall already gone.
    void DestroyWallIfItExists();
};

// A cell of the grid. Every cell owns its north and east wall; only the bottom row owns south
// walls and only the left column west walls.
struct MazeCell {
    bool visited = false;
    MazeWall west, east, north, south;
    engine::Ref<FloorCell> floor;
    MazeCell* previousCell = nullptr; // next cell towards the exit, set by the path search
};

// The grid: x along the columns (0 at the left), y along the rows (0 at the bottom).
class MazeGrid {
public:
    MazeGrid(int columns, int rows) : _columns(columns), _rows(rows), _cells(size_t(columns) * size_t(rows)) {}
    // A grid with every wall present and no scene objects.
    static std::shared_ptr<MazeGrid> WithAllWalls(int columns, int rows);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Empty() const { return _cells.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _columns && y < _rows; }
    MazeCell& At(int x, int y) { return _cells[size_t(x) * size_t(_rows) + size_t(y)]; }
    const MazeCell& At(int x, int y) const { return _cells[size_t(x) * size_t(_rows) + size_t(y)]; }
    // The cell's grid position.
    void PositionOf(const MazeCell* cell, int& x, int& y) const;
    void ClearVisited();

private:
    int _columns, _rows;
    std::vector<MazeCell> _cells;
};

} // namespace GameContents::Mazes
