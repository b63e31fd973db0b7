/*
 * Plays a skeleton figure's idle and action on one track, so that starting either replaces the
 * other and the idle has to be started again after an action.
 */
#include "GameContents/kits/sort_by_type_kit/RigboneView.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace GameContents::SortByTypeKit {

void Mirror(engine::Transform* figure)
{
    if (!figure) return;
    // The sign is dropped first, so a second call does not turn the figure back: (0.5, 0.7, 1)
    // becomes (-0.5, 0.5, 0.5), and stays so.
    const float sx = std::abs(figure->LocalScale().x);
    figure->SetLocalScale({-sx, sx, sx});
}

engine::TrackEntry* RigboneView::Idle() { return Play(idleAnimation, true); }

engine::TrackEntry* RigboneView::Action() { return Play(actionAnimation, false); }

engine::TrackEntry* RigboneView::Play(const std::string& animation, bool loop)
{
    auto* rig = rigVisual.Get();
    if (rig && !rig->IsValid()) rig->Initialize();
    const engine::SkeletonClip* clip = rig && rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(animation) : nullptr;
    // A missing skeleton leaves `clip` null, so `rig` is not touched in the second test.
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[RigboneView] " + GetSceneObject()->Name() + " has no animation \"" + animation + "\"");
        return nullptr;
    }
    return rig->GetAnimationState()->SetAnimation(0, clip, loop).get();
}

} // namespace GameContents::SortByTypeKit
