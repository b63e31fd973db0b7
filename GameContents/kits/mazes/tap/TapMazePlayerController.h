#pragma once
#include "GameContents/kits/mazes/MazeCell.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::Mazes {

// The tap maze's character: an arrow moves it one cell, and it runs on along the corridor until
// a dead end or a fork. The arrows fade out while it moves.
class TapMazePlayerController : public Toolkit::ToolkitBehaviour {
public:
    float duration = 0.3f; // seconds of one step, and of the jump after the last key part
    float cellSize = 2;    // one step in the character's local units
    std::vector<engine::Ref<engine::Image>> arrows;
    int move = 0; // the first of two step animations
    int idle = 2;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration)("cellSize", cellSize)("arrows", arrows)("move", move)("idle", idle);
    }

    // 1 up, 2 right, 3 down, 4 left; anything else is no direction. Returns at once.
    void MoveTo(int dir);
    void UpdateCells(std::shared_ptr<MazeGrid> grid, engine::Vector2Int size);
    void SetStartPosition(engine::Vector2Int position);
    void SetSilentJumpAnimation();
    void Disable();
    // Moves are refused from now on and the arrows stay as they are.
    void Block() { blocked = atFinal = true; }

    bool InMaze(engine::Vector2 v) const;
    bool CanMove(engine::Vector2 v) const;
    bool IsForkOrBlindAlley() const;
    int FindNewDir(int previousDir) const;
    void SetArrowsValue(float endValue, bool active);

    engine::Vector2Int CurrentPosition() const { return curPos; }
    bool IsMoving() const { return isMoving; }
    bool IsBlocked() const { return blocked; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Vector2 Direction(int dir);
    // Whether the side of cell (x, y) towards `dir` has no wall (the owning cell's wall).
    bool Open(int x, int y, int dir) const;
    engine::Routine Step(int dir);
    engine::Routine Jump();

    engine::Ref<Toolkit::DynamicAnimationController> character;
    bool isMoving = false;
    std::shared_ptr<MazeGrid> mazeCells;
    engine::Vector2Int mazeSize;
    engine::Vector2Int curPos;
    bool blocked = false;
    bool atFinal = false;
};

} // namespace GameContents::Mazes
