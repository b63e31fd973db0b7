/*
 * Reports where a slot stands: the world position of its transform.
 */
#include "GameContents/PoradinCompany_puzzles_a89ac1c7/Slot.h"

#include "engine/core/Transform.h"

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

engine::Vector3 Slot::GetPosition() const { return GetTransform()->Position(); }

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
