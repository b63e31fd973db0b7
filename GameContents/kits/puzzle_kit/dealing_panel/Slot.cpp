/*
 * Reads the board place's world position from its transform on each call, storing nothing.
 */
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"

#include "engine/core/Transform.h"

namespace GameContents::PuzzleKit {

engine::Vector3 Slot::GetPosition() const { return GetTransform()->Position(); }

} // namespace GameContents::PuzzleKit
