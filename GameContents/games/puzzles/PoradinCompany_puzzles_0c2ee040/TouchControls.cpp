/*
 * Turns drags and arrow presses into carousel steps on the game controller, with `interactable` as
 * the lock. An accepted input locks the strip, and the controller's callback frees it after a turn
 * that missed.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/TouchControls.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/GameController.h"

#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

void TouchControls::Switch(const std::string& namePool, const char* side)
{
    if (!interactable) return;
    // Locked before the call, so a second swipe or press during the move is dropped.
    interactable = false;
    if (auto* controller = gameController.Get()) controller->SwitchItem(namePool, side, [this] { SetBool(); });
}

void TouchControls::OnBeginDrag(engine::PointerEventData& eventData)
{
    if (!interactable) return;
    const engine::Vector2 moved = eventData.position - eventData.pressPosition;
    // A mostly upright drag leaves the strip as it is.
    if (std::fabs(moved.x) <= std::fabs(moved.y)) return;
    // A drag of (200, 0) turns right and (-200, 0) left.
    Switch(_namePool, moved.x > 0 ? "right" : "left");
}

void TouchControls::ArrowLeftButton(const std::string& namePool) { Switch(namePool, "left"); }
void TouchControls::ArrowRightButton(const std::string& namePool) { Switch(namePool, "right"); }

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
