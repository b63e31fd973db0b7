/*
 * Takes a right drop: it raises the pair events, removes the hint for the two transforms, lets the
 * character above the hole react, and activates the piece. The `blocked` flag admits one drop and
 * is not cleared here, so a repeated call returns false and changes nothing.
 */
#include "GameContents/kits/find_a_match/FindMatchHandler.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::FindAMatch {

namespace {
// Entries 2, 3 and 4 of the character's table, one after the other.
void React(Toolkit::DynamicAnimationController* character)
{
    // Each entry starts from the completion of the one before, when the character may be gone,
    // hence the Ref.
    engine::Ref<Toolkit::DynamicAnimationController> ref(character);
    character->SetAnimation(2, [ref] {
        if (!ref) return;
        ref->SetAnimation(3, [ref] {
            if (ref) ref->SetAnimation(4, nullptr, 0);
        }, 0);
    }, 0);
}
} // namespace

bool FindMatchHandler::Interaction(engine::Transform* caller, engine::Transform* callee)
{
    if (blocked) return false;
    // Set before the events are raised, so a listener that calls back into this handler is turned
    // away.
    blocked = true;
    Toolkit::ModuleContext& context = Context();
    // The stage counter hears the drop before the piece snaps.
    context.pairs.ActionOnInteraction.Raise();
    context.pairs.EventOnInteraction.Raise();
    context.hints.RemoveTupleTarget(caller, callee);
    if (callee && callee->Parent())
        if (auto* character = callee->Parent()->GetSceneObject()->GetComponent<Toolkit::DynamicAnimationController>())
            React(character);
    auto* activator = caller ? caller->GetSceneObject()->GetComponent<Toolkit::IGameElementActivator>() : nullptr;
    // A piece without an activator still counts as dropped: the clip plays and the result is true.
    if (activator) activator->Activate();
    else engine::Log::Warning("FindMatchHandler: the dropped piece has no activator");
    Toolkit::GameUtility::PlayAudioClip2D(context, interactionClip);
    return true;
}

} // namespace GameContents::FindAMatch
