/*
 * Kills the core's still active tweens, then empties both this core and the one returned.
 */
#include "GameContents/kits/toolkit/tween/TransformTweenerCore.h"

namespace GameContents::Toolkit {

TransformTweenerCore TransformTweenerCore::DoKill()
{
    for (engine::Tween* t : {&position, &scale, &rotation, &awaiter})
        if (t->IsActive()) t->Kill(false);
    *this = {};
    return {};
}

} // namespace GameContents::Toolkit
