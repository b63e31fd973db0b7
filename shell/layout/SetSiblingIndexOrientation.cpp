/*
 * Moves the transform to one of two sibling indices, chosen by the orientation the base class
 * passes.
 */
#include "shell/layout/SetSiblingIndexOrientation.h"

#include "engine/core/Transform.h"

namespace Velmora::UI {

void SetSiblingIndexOrientation::ApplyOrientation(bool isPortrait)
{
    GetTransform()->SetSiblingIndex(isPortrait ? portraitSiblingIndex : landscapeSiblingIndex);
}

} // namespace Velmora::UI
