// The skeleton setters of SceneObjectExtension.
#include "apptoolkit/uikit/extensions/SceneObjectExtension.h"
#include "apptoolkit/uikit/extensions/detail/ComponentWalk.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"

namespace PelloMi {

using engine::Color;
using engine::GameObject;

// The walk handles the object's own SkeletonGraphic first and leaves a null obj untouched.
void SceneObjectExtension::SetSkeletonGraphicColor(GameObject* obj, Color color, bool recursively)
{
    detail::Recolor<engine::SkeletonGraphic>(obj, color, recursively);
}

// Each graphic's colour is read just before the write, so skeletons with different tints keep
// them.
void SceneObjectExtension::SetSkeletonGraphicOpacity(GameObject* obj, float opacity, bool recursively)
{
    detail::Refade<engine::SkeletonGraphic>(obj, opacity, recursively,
                                            [](const engine::SkeletonGraphic& c) { return c.Color(); });
}

// SkeletonAnimation is walked separately from SkeletonGraphic, so fading a subtree that holds both
// takes both calls.
void SceneObjectExtension::SetSkeletonAnimationOpacity(GameObject* obj, float opacity, bool recursively)
{
    detail::Refade<engine::SkeletonAnimation>(obj, opacity, recursively,
                                              [](const engine::SkeletonAnimation& c) { return c.Color(); });
}

} // namespace PelloMi
