#pragma once
#include "GameContents/kits/mazes/MazeCell.h"
#include "GameContents/kits/mazes/MazesFamily.h"

namespace GameContents::Mazes {

// A maze generator over a grid. The names keep a row-first convention: `mazeRows` is the
// number of columns (the first index) and `mazeColumns` the number of rows.
class MazeAlgorithm {
public:
    // `openWholeFrame`: every outer wall goes once the maze is made (the tap maze); otherwise
    // only the top-right cell opens, to the right and to the top (the exit).
    MazeAlgorithm(std::shared_ptr<MazeGrid> grid, ProceduralNumberGenerator& numbers, bool openWholeFrame = false);
    virtual ~MazeAlgorithm() = default;
    virtual void CreateMaze() = 0;

protected:
    std::shared_ptr<MazeGrid> mazeCells;
    int mazeRows = 0;
    int mazeColumns = 0;
    ProceduralNumberGenerator& numbers;
    bool openWholeFrame = false;
};

// Hunt and kill: a random walk through unvisited cells until it is stuck, then a scan for the
// first unvisited cell beside the visited part, joined to it, and a new walk from there. The
// result is a perfect maze, its frame opened as the constructor says.
class HuntAndKillMazeAlgorithm : public MazeAlgorithm {
public:
    using MazeAlgorithm::MazeAlgorithm;
    void CreateMaze() override;

private:
    void HuntAndKill();
    void Kill();
    void Hunt();
    bool RouteStillAvailable(int row, int column) const;
    bool CellIsAvailable(int row, int column) const;
    bool CellHasAnAdjacentVisitedCell(int row, int column) const;
    void DestroyAdjacentWall(int row, int column);
    int Direction();

    int currentRow = 0;
    int currentColumn = 0;
    bool courseComplete = false;
};

} // namespace GameContents::Mazes
