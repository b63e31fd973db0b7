/*
 * Moves a character cell by cell through a walled grid, chaining one Step routine per cell while
 * the corridor leaves a single way on. MazesFamily events bring in the grid, its size and the
 * start cell, so these have to arrive before a move can succeed. Step changes the logical cell at
 * once and lets a tween catch up; isMoving holds back further steps until that tween ends, and
 * blocked makes them give up.
 */
#include "GameContents/kits/mazes/tap/TapMazePlayerController.h"

#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Mazes {

void TapMazePlayerController::OnEnable()
{
    character = GetComponent<Toolkit::DynamicAnimationController>();
    auto& family = Context().Family<MazesFamily>();
    family.CharacterCreated.Add(this, &TapMazePlayerController::SetStartPosition);
    family.MazeCreatedAction.Add(this, &TapMazePlayerController::UpdateCells);
    family.AllPartsCollected.Add(this, &TapMazePlayerController::SetSilentJumpAnimation);
}

void TapMazePlayerController::OnDisable()
{
    auto& family = Context().Family<MazesFamily>();
    family.CharacterCreated.Remove(this, &TapMazePlayerController::SetStartPosition);
    family.MazeCreatedAction.Remove(this, &TapMazePlayerController::UpdateCells);
    family.AllPartsCollected.Remove(this, &TapMazePlayerController::SetSilentJumpAnimation);
}

void TapMazePlayerController::UpdateCells(std::shared_ptr<MazeGrid> grid, engine::Vector2Int size)
{
    mazeCells = std::move(grid);
    mazeSize = size;
}

void TapMazePlayerController::SetStartPosition(engine::Vector2Int position) { curPos = position; }

void TapMazePlayerController::Disable() { Block(); }

engine::Vector2 TapMazePlayerController::Direction(int dir)
{
    switch (dir) {
    case 1: return {0, 1};
    case 2: return {1, 0};
    case 3: return {0, -1};
    case 4: return {-1, 0};
    default: return {0, 0};
    }
}

bool TapMazePlayerController::InMaze(engine::Vector2 v) const
{
    const int x = curPos.x + int(v.x), y = curPos.y + int(v.y);
    return x >= 0 && y >= 0 && x < mazeSize.x && y < mazeSize.y;
}

// A cell stores its north and east walls, so the other two sides are read from the neighbour that
// owns them: from (2, 1), direction 3 looks at north of (2, 0) and direction 4 at east of (1, 1).
// The checks for y > 0 and x > 0 come first to keep those lookups inside the grid.
bool TapMazePlayerController::Open(int x, int y, int dir) const
{
    if (!mazeCells || !mazeCells->Contains(x, y)) return false;
    switch (dir) {
    case 1: return !mazeCells->At(x, y).north;
    case 2: return !mazeCells->At(x, y).east;
    case 3: return y > 0 && !mazeCells->At(x, y - 1).north;
    case 4: return x > 0 && !mazeCells->At(x - 1, y).east;
    default: return false;
    }
}

// The vertical part is tested before the horizontal one of the same sign. A zero vector leaves dir
// at 0, which Open refuses.
bool TapMazePlayerController::CanMove(engine::Vector2 v) const
{
    int dir = 0;
    if (v.y > 0) dir = 1;
    else if (v.x > 0) dir = 2;
    else if (v.y < 0) dir = 3;
    else if (v.x < 0) dir = 4;
    return Open(curPos.x, curPos.y, dir);
}

bool TapMazePlayerController::IsForkOrBlindAlley() const
{
    const int x = curPos.x, y = curPos.y;
    // A side towards the grid's edge is no way, whether or not its frame wall is gone.
    const int ways = (x < mazeSize.x - 1 && Open(x, y, 2)) + (y < mazeSize.y - 1 && Open(x, y, 1)) +
                     (x > 0 && Open(x, y, 4)) + (y > 0 && Open(x, y, 3));
    // Two ways mean a corridor, straight or bent; one is a dead end, three or four a fork.
    return ways != 2;
}

// previousDir is the direction of travel, so the side left out is its opposite: after going up
// (1), down (3) is skipped. In a corridor cell that leaves one answer; elsewhere the order up,
// right, down, left decides, and 0 means no way on.
int TapMazePlayerController::FindNewDir(int previousDir) const
{
    const int x = curPos.x, y = curPos.y;
    if (y < mazeSize.y - 1 && Open(x, y, 1) && previousDir != 3) return 1;
    if (x < mazeSize.x - 1 && Open(x, y, 2) && previousDir != 4) return 2;
    if (y > 0 && Open(x, y, 3) && previousDir != 1) return 3;
    if (x > 0 && Open(x, y, 4) && previousDir != 2) return 4;
    return 0;
}

void TapMazePlayerController::SetArrowsValue(float endValue, bool active)
{
    if (atFinal) return;
    for (auto& arrow : arrows) {
        if (!arrow) continue;
        // The callback keeps its own reference and tests it, because the image may be gone when
        // the fade ends.
        engine::Ref<engine::Image> image = arrow;
        engine::DOFade(arrow.Get(), endValue, 0.15f).OnComplete([image, active] {
            if (image) image->GetSceneObject()->SetActive(active);
        });
    }
}

void TapMazePlayerController::MoveTo(int dir) { StartRoutine(Step(dir)); }

engine::Routine TapMazePlayerController::Step(int dir)
{
    // A tap during a step is served once the step has ended.
    while (isMoving) co_yield nullptr;
    isMoving = true;
    const engine::Vector2 v = Direction(dir);
    if (blocked || !InMaze(v) || !CanMove(v)) {
        isMoving = false;
        co_return;
    }
    // The cell changes before the tween starts, so the fork test below already looks at the cell
    // being entered.
    curPos.x += int(v.x);
    curPos.y += int(v.y);
    SetArrowsValue(0, false);
    engine::Transform* t = GetTransform();
    engine::Ref<TapMazePlayerController> self(this);
    engine::DOLocalMove(t, t->LocalPosition() + engine::Vector3{v.x * cellSize, v.y * cellSize, 0}, duration)
        .OnComplete([self] {
            if (!self) return;
            self->SetArrowsValue(1, true);
            self->isMoving = false;
        });
    if (character) character->SetAnimation(move + engine::Random::Range(0, 2), nullptr, 0);
    if (IsForkOrBlindAlley()) {
        if (character) character->AddAnimation(idle, 0);
        co_return;
    }
    // isMoving is still true here, so the next Step waits in its loop until the tween's callback
    // clears the flag.
    MoveTo(FindNewDir(dir));
}

void TapMazePlayerController::SetSilentJumpAnimation() { StartRoutine(Jump()); }

engine::Routine TapMazePlayerController::Jump()
{
    // A step waiting behind the current tween finds this flag set when it wakes and gives up,
    // which cuts the run short at this cell.
    blocked = true;
    if (character) character->SetAnimation(4, nullptr, 0);
    co_await engine::WaitForSeconds{Toolkit::VectorExtension::ToSeconds(Toolkit::VectorExtension::ToMilliseconds(duration))};
    blocked = false;
}

} // namespace GameContents::Mazes
