#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

// Turns input into interface events once a frame (the EventSystem phase): it keeps the
// selected object, runs the active input module and gathers the hits of every ray caster.
// One is current at a time: the first enabled one, unless made current.
class EventSystem : public UIBehaviour {
public:
    static EventSystem* Current();
    static void SetCurrent(EventSystem* eventSystem);

    SceneObject* CurrentSelectedSceneObject() const { return _selected.Get(); }
    SceneObject* FirstSelectedSceneObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedSceneObject(SceneObject* object) { _firstSelected = object; }
    // Sends deselect to the old selection and select to the new one. A call made from inside
    // a select or deselect handler is refused with an error.
    void SetSelectedSceneObject(SceneObject* selected, BaseEventData* pointer = nullptr);
    bool AlreadySelecting() const { return _selecting; }
    // While a deselect is being sent: the object about to be selected (null when the
    // selection is only being cleared).
    SceneObject* PendingSelection() const { return _pending.Get(); }

    bool SendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { _sendNavigationEvents = value; }
    // Pixels a pointer must travel from its press before a drag begins.
    int PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }
    bool IsFocused() const;

    BaseInputModule* CurrentInputModule() const { return _currentModule.Get(); }
    // Re-reads the input modules on this object (they call it when enabled or disabled).
    void UpdateModules();

    // Every hit under the pointer from all active ray casters, front first.
    static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    bool IsPointerOverSceneObject(int pointerId = -1) const;

    // One frame of event processing (called by the frame loop for the current system).
    void Tick();

    template <class V>
    void Fields(V& v)
    {
        v("_firstSelected", _firstSelected)("_sendNavigationEvents", _sendNavigationEvents)("_dragThreshold",
                                                                                            _dragThreshold);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ChangeEventModule(BaseInputModule* module);
    Ref<SceneObject> _firstSelected;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _pending;
    bool _selecting = false;
    bool _sendNavigationEvents = true;
    int _dragThreshold = 10;
    std::vector<Ref<BaseInputModule>> _modules;
    Ref<BaseInputModule> _currentModule;
    bool _startedSelection = false;
};

} // namespace engine
