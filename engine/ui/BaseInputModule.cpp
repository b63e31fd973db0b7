/*
 * Gives input modules their shared tools: finding an input source, reusing event objects, and
 * turning pointer movement into exit and enter events. Enabling or disabling a module makes the
 * event system on the same object refresh its module list. The hover logic relies on
 * data.pointerEnter and data.hovered describing the same chain of objects between calls.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

BaseInput* BaseInputModule::Input()
{
    if (_inputOverride) return _inputOverride.Get();
    // The default is looked up once and then kept; a plain BaseInput is added only when the object
    // has none.
    if (!_defaultInput && GetSceneObject()) {
        // Only a plain input source is a default; subclasses are given as overrides.
        for (auto* in : GetComponents<BaseInput>())
            if (typeid(*in) == typeid(BaseInput)) {
                _defaultInput = in;
                break;
            }
        if (!_defaultInput) _defaultInput = GetSceneObject()->AddComponent<BaseInput>();
    }
    return _defaultInput.Get();
}

void BaseInputModule::SetInputOverride(BaseInput* input) { _inputOverride = input; }

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

void BaseInputModule::OnEnable()
{
    if (auto* es = GetEventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable()
{
    if (auto* es = GetEventSystem()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates)
{
    // Candidates are taken in the order given, so the caller must have sorted them; an empty
    // result means none has an object.
    for (auto& c : candidates)
        if (c.sceneObject) return c;
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone)
{
    // Squared lengths avoid a root. With a dead zone of 0.6, (0.5, 0.5) passes as 0.5 against
    // 0.36, and the tie between the axes goes to vertical: Up.
    if (Vector2(x, y).SqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

SceneObject* BaseInputModule::FindCommonRoot(SceneObject* a, SceneObject* b)
{
    if (!a || !b) return nullptr;
    // The walk starts at the objects themselves, so when one contains the other, the container is
    // the result.
    for (Transform* t1 = a->GetTransform(); t1; t1 = t1->Parent())
        for (Transform* t2 = b->GetTransform(); t2; t2 = t2->Parent())
            if (t1 == t2) return t1->GetSceneObject();
    return nullptr;
}

// Moving from child A to sibling B sends exit to A and enter to B, while their shared parent hears
// nothing. Moving from A to that parent sends only the exit.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget)
{
    if (!newEnterTarget || !data.pointerEnter) {
        // Iterates over a copy, since a handler may change data.hovered during the loop.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (h) ExecuteEvents::Execute(h.Get(), data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;

    SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    // Handlers may destroy objects on the way; the chains are taken first and read through refs.
    auto chain = [](SceneObject* from, SceneObject* stop) {
        std::vector<Ref<SceneObject>> out;
        // The stop object is left out of the chain; a null stop lets the walk run to the top.
        for (Transform* t = from ? from->GetTransform() : nullptr; t && t->GetSceneObject() != stop; t = t->Parent())
            out.push_back(t->GetSceneObject());
        return out;
    };
    for (auto& obj : chain(data.pointerEnter.Get(), commonRoot)) {
        if (!obj) continue;
        SceneObject* g = obj.Get();
        ExecuteEvents::Execute(g, data, ExecuteEvents::pointerExitHandler);
        std::erase_if(data.hovered, [g](const Ref<SceneObject>& h) { return !h || h.Get() == g; });
    }
    // Set between the two passes: exit handlers still see the old target, enter handlers the new
    // one.
    data.pointerEnter = newEnterTarget;
    for (auto& obj : chain(newEnterTarget, commonRoot)) {
        if (!obj) continue;
        ExecuteEvents::Execute(obj.Get(), data, ExecuteEvents::pointerEnterHandler);
        data.hovered.push_back(obj);
    }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone)
{
    // One instance is reused, so a later call overwrites what an earlier caller still references.
    if (!_axisEventData) _axisEventData = std::make_unique<AxisEventData>(GetEventSystem());
    _axisEventData->Reset();
    _axisEventData->moveVector = {x, y};
    _axisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return *_axisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData()
{
    if (!_baseEventData) _baseEventData = std::make_unique<BaseEventData>(GetEventSystem());
    _baseEventData->Reset();
    return *_baseEventData;
}

} // namespace engine
