/*
 * Answers presses, releases and clicks on its own object by sending the same event data up the
 * hierarchy, starting at the parent.
 */
#include "shell/login/QuillfieldFixBetter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"

namespace Velmora::Login {

namespace {
engine::SceneObject* Above(engine::Component& component)
{
    // Starting at the parent matters: a search from this object would find this handler again and
    // recurse. A root object has no parent and gives null.
    engine::Transform* parent = component.GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}
} // namespace

void QuillfieldFixBetter::OnPointerDown(engine::PointerEventData& eventData)
{
    // The text is optional; the press is passed on either way.
    if (auto* text = GetSceneObject()->GetComponent<engine::Text>()) text->SetAllDirty();
    engine::ExecuteEvents::ExecuteHierarchy(Above(*this), eventData, engine::ExecuteEvents::pointerDownHandler);
}

void QuillfieldFixBetter::OnPointerUp(engine::PointerEventData& eventData)
{
    engine::ExecuteEvents::ExecuteHierarchy(Above(*this), eventData, engine::ExecuteEvents::pointerUpHandler);
}

void QuillfieldFixBetter::OnPointerClick(engine::PointerEventData& eventData)
{
    engine::ExecuteEvents::ExecuteHierarchy(Above(*this), eventData, engine::ExecuteEvents::pointerClickHandler);
}

} // namespace Velmora::Login
