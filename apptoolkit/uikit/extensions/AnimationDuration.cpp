/*
 * Scales a tween's length with the distance covered relative to the screen; the object overload
 * reads world positions and gives the minimum when either object is null.
 */
#include "apptoolkit/uikit/extensions/AnimationDuration.h"

#include "apptoolkit/screen/ScreenMetrics.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace PelloMi {

float AnimationDuration::GetDefault(engine::Vector3 pos1, engine::Vector3 pos2)
{
    const float d = engine::Vector2::Distance({pos1.x, pos1.y}, {pos2.x, pos2.y});
    const engine::Vector2 screen = ScreenMetrics::ScreenSize();
    const float r = std::min(0.8f * screen.y, 0.8f * screen.x);
    // Without a camera the screen has no world size: any distance counts as far.
    if (r <= 0) return d > 0 ? Max : Min;
    // On a 10 by 20 screen r is 8: distance 4 gives 0.5 s, 1 is raised to 0.3 and 20 is cut to
    // 1.8.
    return engine::Maths::Clamp(d / r, Min, Max);
}

float AnimationDuration::GetDefault(engine::SceneObject* item1, engine::SceneObject* item2)
{
    if (!item1 || !item2) return Min;
    return GetDefault(item1->GetTransform()->Position(), item2->GetTransform()->Position());
}

} // namespace PelloMi
