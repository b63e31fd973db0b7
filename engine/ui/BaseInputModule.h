#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

class BaseInput;
class EventSystem;
class PointerEventData;

// An input module on the event system's object turns input into events. The event system
// updates every module each frame, keeps the first one that wants to be active (or the first
// supported one) as current, and lets it process.
class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsPointerOverSceneObject(int /*pointerId*/) const { return false; }

    // The input source: the override when set, else a plain BaseInput on this object.
    BaseInput* Input();
    BaseInput* InputOverride() const { return _inputOverride.Get(); }
    void SetInputOverride(BaseInput* input);
    EventSystem* GetEventSystem() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Input is ignored while the application has no focus.
    virtual bool ShouldIgnoreEventsOnNoFocus() const { return true; }
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    static SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b);
    // Sends exit to the objects the pointer left and enter to those it now is inside.
    void HandlePointerExitAndEnter(PointerEventData& eventData, SceneObject* newEnterTarget);
    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> _raycastResultCache;

private:
    Ref<BaseInput> _inputOverride;
    Ref<BaseInput> _defaultInput;
    std::unique_ptr<AxisEventData> _axisEventData;
    std::unique_ptr<BaseEventData> _baseEventData;
};

} // namespace engine
