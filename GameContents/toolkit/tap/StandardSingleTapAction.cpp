/*
 * Ties a tap item to its step: a tap is right only while the step's current index equals the
 * item's own, and the reaction gets callbacks that advance the step and hide the item.
 */
#include "GameContents/toolkit/tap/StandardSingleTapAction.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::Toolkit {

void StandardSingleTapAction::Init(SingleTapLogicElementBase* single, int id)
{
    Single = single;
    _id = id;
    InitAnimation();
}

void StandardSingleTapAction::InitAnimation()
{
    engine::Transform* t = GetTransform();
    if (t->ChildCount() < 2) return;
    if (auto* image = t->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>())
        engine::DOFade(image, 1.0f, 0.3f);
}

bool StandardSingleTapAction::CheckTap()
{
    // Wrong taps restart the hint timer too, since this runs before the check.
    Context().hints.ResetTime();
    return !blocked && Single && Single->current == _id;
}

void StandardSingleTapAction::Tap(Callback unblocking)
{
    if (blocked) return;
    blocked = true;
    canTap = true;
    engine::Ref<SingleTapLogicElementBase> single = Single;
    // The callbacks hold the step and the context weakly instead of `this`, so they can run after
    // the item is gone.
    std::weak_ptr<ModuleContext> context = ContextPtr();
    TapAction(
        std::move(unblocking),
        [single] {
            if (single) single->Next();
        },
        [single, context] {
            auto c = context.lock();
            // Started on the context and not on the item, so switching the item off does not cut
            // its own hiding short.
            if (single && c) c->Begin(single->HideSingle());
        });
}

} // namespace GameContents::Toolkit
