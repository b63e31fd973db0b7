/*
 * Ends a standing number's part in drops by disabling its 2D box colliders.
 */
#include "GameContents/kits/math_kit/numbers/NumberStill.h"

#include "engine/physics/BoxCollider2D.h"

namespace GameContents::MathKit {

void NumberStill::SetDone()
{
    for (auto* collider : GetComponents<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

} // namespace GameContents::MathKit
