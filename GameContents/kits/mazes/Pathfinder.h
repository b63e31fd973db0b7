#pragma once
#include "GameContents/kits/mazes/MazeCell.h"

#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <vector>

namespace GameContents::Mazes {

// Keeps the character's cell and lights the floor from it to the exit on request.
class Pathfinder : public Toolkit::ToolkitBehaviour {
public:
    void UpdateCells(std::shared_ptr<MazeGrid> grid, engine::Vector2Int size);
    void UpdatePlayerPosition(engine::Vector3 position);
    // Lights the cells strictly between the character's cell and the exit, one every ten frames.
    engine::Routine FindPath();
    // The floor positions of the cells strictly between the character's cell and the exit, from
    // the character's neighbour on; false (no way) without a maze, for a cell outside the grid
    // or for the exit cell itself.
    bool FindPath(std::vector<engine::Vector3>& points);

    // The cell of a world position: each axis divided by the cell size, rounded half to even,
    // plus the offset.
    static engine::Vector2Int CellOf(engine::Vector3 position, engine::Vector2 cellSize, engine::Vector2Int offset);

    engine::Vector2Int CurrentPosition() const { return currentPosition; }
    engine::Vector2 CellSize() const { return cellSize; }
    const std::shared_ptr<MazeGrid>& Grid() const { return mazeCells; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The character's neighbour on the way to the exit, after a fresh search; null for none.
    MazeCell* WayFromCharacter();

    std::shared_ptr<MazeGrid> mazeCells;
    engine::Vector2Int mazeSize;
    engine::Vector2Int offset;
    engine::Vector2Int currentPosition;
    engine::Vector2 cellSize;
};

} // namespace GameContents::Mazes
