/*
 * Settles a dragged piece into its hole: Activate gives up the dragger, moves the piece under the
 * hole, plays a random compliment, ends the stage if asked to and starts the closing tweens, with
 * the hints paused meanwhile.
 */
#include "GameContents/kits/find_a_match/FindMatchElementActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

void FindMatchElementActivator::Activate()
{
    Toolkit::ModuleContext& context = Context();
    context.hints.Wait(true);
    engine::Transform* self = GetTransform();
    engine::Transform* hole = nullptr;
    if (auto* own = Dragger()) {
        // Read first, because the dragger that knows the hole is given up just below.
        hole = own->GetTarget();
        // We run inside the dragger's own drop: the engine destroys it at the frame's end.
        own->Disable();
        engine::Object::Destroy(own);
    }
    if (self->ChildCount() > 0) engine::Object::Destroy(self->GetChild(0)->GetSceneObject());
    if (hole) {
        self->SetParent(hole, true);
        self->SetSiblingIndex(finalSibling);
    }
    if (!compliments.empty())
        Toolkit::GameUtility::PlayAudioClip2D(context,
                                              compliments[size_t(engine::Random::Range(0, int(compliments.size())))]);
    if (useForceNext) context.pairs.ForceNextPair.Raise();
    engine::DOScale(self, scale, scaleDuration);
    // Started after the reparenting, so `position` counts from the hole; without one it counts
    // from the parent the piece already has.
    engine::DOLocalMove(self, position, moveDuration);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), alpha, fadeDuration);
    context.hints.Wait(false);
    // Only this component goes; the piece itself stays for its tweens.
    engine::Object::Destroy(this);
}

} // namespace GameContents::FindAMatch
