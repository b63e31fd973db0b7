/*
 * Chooses the input module that runs each frame, tracks the selected object and sorts raycast hits
 * from front to back. Enabled event systems share a list in UiRuntime; its first entry is the
 * current one, and Tick returns at once for the others. A tick updates the modules, settles which
 * is active and lets that one process input. Selection changes go through SetSelectedSceneObject,
 * which tells the old object before the new one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/SortingLayer.h"
#include "engine/input/ScreenProjection.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IRaycaster.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {
namespace {
// Returns true when `lhs` is in front of `rhs`. Each test decides only if the earlier ones tied;
// the camera test is skipped when either raycaster has no event camera.
bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs)
{
    if (lhs.module != rhs.module) {
        Component* lc = lhs.module->EventCamera();
        Component* rc = rhs.module->EventCamera();
        if (lc && rc) {
            float ld = ScreenProjection::CameraDepth(lc), rd = ScreenProjection::CameraDepth(rc);
            // Cameras drawn later (higher depth) are in front.
            if (ld != rd) return ld > rd;
        }
        int lp = lhs.module->SortOrderPriority(), rp = rhs.module->SortOrderPriority();
        if (lp != rp) return lp > rp;
        lp = lhs.module->RenderOrderPriority();
        rp = rhs.module->RenderOrderPriority();
        if (lp != rp) return lp > rp;
    }
    if (lhs.sortingLayer != rhs.sortingLayer) {
        // Compares the layers' values, not their ids, since an id says nothing about draw order.
        int lv = SortingLayer::GetLayerValueFromID(lhs.sortingLayer);
        int rv = SortingLayer::GetLayerValueFromID(rhs.sortingLayer);
        if (lv != rv) return lv > rv;
    }
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depth orders the graphics of one draw order only.
    const bool oneOrder = lhs.module == rhs.module || (lhs.depthOrder && lhs.depthOrder == rhs.depthOrder);
    if (oneOrder && lhs.depth != rhs.depth) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    // The last resort for hits equal in all else: the lower index wins.
    return lhs.index < rhs.index;
}
} // namespace

EventSystem* EventSystem::Current()
{
    // Destroyed systems are dropped here, so the next one in the list takes over.
    auto& list = UiRuntime::Get().eventSystems;
    std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
    return list.empty() ? nullptr : list.front().Get();
}

void EventSystem::SetCurrent(EventSystem* eventSystem)
{
    auto& list = UiRuntime::Get().eventSystems;
    // Removing it first means it moves to the front without being listed twice. Null only clears
    // out dead entries and leaves the current system in place.
    std::erase_if(list, [eventSystem](const Ref<EventSystem>& e) { return !e || e.Get() == eventSystem; });
    if (eventSystem) list.insert(list.begin(), eventSystem);
}

void EventSystem::OnEnable()
{
    auto& list = UiRuntime::Get().eventSystems;
    // Joins at the back, so enabling a second system does not displace the current one. The check
    // keeps one already placed by SetCurrent from being added again.
    if (std::none_of(list.begin(), list.end(), [this](const Ref<EventSystem>& e) { return e.Get() == this; }))
        list.push_back(this);
    UpdateModules();
}

void EventSystem::OnDisable()
{
    if (_currentModule) {
        _currentModule->DeactivateModule();
        _currentModule = nullptr;
    }
    auto& list = UiRuntime::Get().eventSystems;
    std::erase_if(list, [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
}

void EventSystem::Start()
{
    // Fills an empty selection only, and at most once, so a selection made before Start is kept.
    if (_firstSelected && !_selected && !_startedSelection) {
        _startedSelection = true;
        SetSelectedSceneObject(_firstSelected.Get());
    }
}

bool EventSystem::IsFocused() const { return Application::IsFocused(); }

void EventSystem::UpdateModules()
{
    _modules.clear();
    if (!GetSceneObject()) return;
    for (auto* m : GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled()) _modules.push_back(m);
}

void EventSystem::SetSelectedSceneObject(SceneObject* selected, BaseEventData* pointer)
{
    // Select and deselect handlers run inside this call. One that tries to select something else
    // is refused and logged, which keeps the two notices paired and prevents recursion.
    if (_selecting) {
        Log::Error("Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    if (selected == _selected.Get()) return;
    _selecting = true;
    BaseEventData fallback(this);
    // Handlers get the caller's event when there is one, otherwise a plain event made for this
    // call.
    BaseEventData& data = pointer ? *pointer : fallback;
    // While the deselect handler runs, `_selected` is still the old object and `_pending` holds
    // the one about to replace it.
    _pending = selected;
    if (SceneObject* old = _selected.Get()) ExecuteEvents::Execute(old, data, ExecuteEvents::deselectHandler);
    _pending = nullptr;
    _selected = selected;
    if (selected) ExecuteEvents::Execute(selected, data, ExecuteEvents::selectHandler);
    _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    // Works on a copy, because a raycast may change the registered set. The Contains test then
    // skips a raycaster that was removed during the loop, before its pointer is used.
    std::vector<IRaycaster*> casters = RaycasterManager::Raycasters();
    for (IRaycaster* r : casters)
        if (RaycasterManager::Contains(r) && r->IsRaycasterActive()) r->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverSceneObject(int pointerId) const
{
    return _currentModule && _currentModule->IsPointerOverSceneObject(pointerId);
}

void EventSystem::ChangeEventModule(BaseInputModule* module)
{
    if (_currentModule.Get() == module) return;
    // The old module shuts down before the new one starts, and `_currentModule` changes only after
    // both calls.
    if (_currentModule) _currentModule->DeactivateModule();
    if (module) module->ActivateModule();
    _currentModule = module;
}

void EventSystem::Tick()
{
    if (Current() != this) return;
    // Rebuilds the list when it is empty or holds a destroyed module.
    if (_modules.empty() || std::any_of(_modules.begin(), _modules.end(), [](auto& m) { return !m; })) UpdateModules();
    // Iterates over a copy, since UpdateModule may lead to a change of `_modules`.
    for (auto& m : std::vector<Ref<BaseInputModule>>(_modules))
        if (m) m->UpdateModule();

    // The first supported module that asks to be active wins, so component order sets priority. If
    // none asks, the current module stays.
    for (auto& m : _modules) {
        if (!m || !m->IsModuleSupported() || !m->ShouldActivateModule()) continue;
        if (_currentModule.Get() != m.Get()) ChangeEventModule(m.Get());
        break;
    }
    // With nothing active yet, the first supported module is taken even though it did not ask.
    if (!_currentModule) {
        for (auto& m : _modules) {
            if (!m || !m->IsModuleSupported()) continue;
            ChangeEventModule(m.Get());
            break;
        }
    }
    // A module that just became active processes this frame too, so the press that woke it
    // is not lost.
    if (_currentModule) _currentModule->Process();
}

} // namespace engine
