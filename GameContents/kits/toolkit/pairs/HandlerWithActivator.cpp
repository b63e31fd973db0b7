/*
 * Turns drag and drop callbacks into module events, sounds and hint control. A drag pauses the
 * hints and its end resumes them, which restarts the hand's idle delay. A right drop is announced,
 * loses its hint pair and activates the piece.
 */
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

void HandlerWithActivator::OnStartDrag(engine::Transform* caller)
{
    Context().drag.ActionGetOnStartDrag.Raise(caller);
    Context().hints.Wait(true);
    GameUtility::PlayAudioClip2D(Context(), startDragClip);
}

void HandlerWithActivator::OnEndDrag(engine::Transform* caller)
{
    Context().drag.ActionGetOnEndDrag.Raise(caller);
    Context().hints.Wait(false);
}

void HandlerWithActivator::OnLateEndDrag(engine::Transform* caller) { Context().drag.ActionGetOnLateEndDrag.Raise(caller); }

bool HandlerWithActivator::Interaction(engine::Transform* caller, engine::Transform* callee)
{
    if (blocked) return false;
    // Set before the events, so a listener that leads back here is turned away. These methods
    // never clear it, so a second right drop gets false until other code does.
    blocked = true;
    ModuleContext& context = Context();
    context.pairs.ActionOnInteraction.Raise();
    // This event makes MiniGamePairController count the drop.
    context.pairs.EventOnInteraction.Raise();
    context.hints.RemoveTupleTarget(caller, callee);
    auto* activator = caller ? caller->GetSceneObject()->GetComponent<IGameElementActivator>() : nullptr;
    if (activator) activator->Activate();
    else engine::Log::Warning("HandlerWithActivator: the dropped piece has no activator");
    GameUtility::PlayAudioClip2D(context, interactionClip);
    return true;
}

bool HandlerWithActivator::BadInteraction(engine::Transform*)
{
    Context().pairs.ActionOnBadInteraction.Raise();
    Context().pairs.EventOnBadInteraction.Raise();
    GameUtility::PlayAudioClip2D(Context(), badInteractionClip);
    return true;
}

bool HandlerWithActivator::SilentBadInteraction(engine::Transform*)
{
    // Unlike BadInteraction, it leaves out the clip and ActionOnBadInteraction.
    Context().pairs.EventOnBadInteraction.Raise();
    return true;
}

} // namespace GameContents::Toolkit
