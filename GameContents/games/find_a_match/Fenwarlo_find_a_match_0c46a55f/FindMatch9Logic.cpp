/*
 * Sets up a row of items with the steps that move it, and plays an item's two animations when it
 * is tapped. A tap looks up the controller if needed, hides the hint, plays entry 0 with the
 * callbacks at its end, and queues entry 1 behind it.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/FindMatch9Logic.h"

#include "GameContents/kits/find_a_match/TapReactions.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

void FindMatch9Logic::OnEnable()
{
    // With xPos 3, the first item goes to -3 and its step's target to 3, the second to -6 and 6.
    // The steps set the count, so transforms beyond them stay where they are.
    for (size_t i = 0; i < animationElements.size(); ++i) {
        const float n = float(i + 1);
        if (auto* step = animationElements[i].Get())
            for (auto& part : step->parts) part.position.vector3 = engine::Vector3{xPos * n, 0, 0};
        if (i < transforms.size() && transforms[i]) transforms[i]->SetLocalPosition(engine::Vector3{-xPos * n, 0, 0});
    }
}

namespace {
// As an editor fills it in: the controller of the item's parent object.
void TakeParentsController(FindMatch9TapAction& item, engine::Ref<Toolkit::DynamicAnimationController>& controller)
{
    if (controller) return;
    if (auto* parentObject = item.GetTransform()->Parent())
        controller = parentObject->GetSceneObject()->GetComponent<Toolkit::DynamicAnimationController>();
}
} // namespace

void FindMatch9TapAction::Awake()
{
    FindMatch8TapAction::Awake();
    TakeParentsController(*this, controller);
}

void FindMatch9TapAction::TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle)
{
    // Tried again here in case Awake found no controller; one already set is kept.
    TakeParentsController(*this, controller);
    if (hideSingle) hideSingle();
    FindAMatch::PlayThen(controller.Get(), 0, [unblocking, end] {
        if (unblocking) unblocking();
        if (end) end();
    }, 0, "FindMatch9TapAction \"" + Name() + "\"");
    FindAMatch::Queue(controller.Get(), 1);
}

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
