#pragma once
#include "engine/ui/PointerInputModule.h"

#include <string>

namespace engine {

// The standard module: touches (every finger is a pointer), else the mouse, then keyboard
// navigation (move, submit, cancel) to the selected object.
class StandaloneInputModule : public PointerInputModule {
public:
    float InputActionsPerSecond() const { return _inputActionsPerSecond; }
    void SetInputActionsPerSecond(float value) { _inputActionsPerSecond = value; }
    float RepeatDelay() const { return _repeatDelay; }
    void SetRepeatDelay(float value) { _repeatDelay = value; }
    const std::string& HorizontalAxis() const { return _horizontalAxis; }
    void SetHorizontalAxis(std::string name) { _horizontalAxis = std::move(name); }
    const std::string& VerticalAxis() const { return _verticalAxis; }
    void SetVerticalAxis(std::string name) { _verticalAxis = std::move(name); }
    const std::string& SubmitButton() const { return _submitButton; }
    void SetSubmitButton(std::string name) { _submitButton = std::move(name); }
    const std::string& CancelButton() const { return _cancelButton; }
    void SetCancelButton(std::string name) { _cancelButton = std::move(name); }
    bool ForceModuleActive() const { return _forceModuleActive; }
    void SetForceModuleActive(bool value) { _forceModuleActive = value; }

    void UpdateModule() override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;
    SceneObject* CurrentFocusedSceneObject() const { return _currentFocused.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("_horizontalAxis", _horizontalAxis)("_verticalAxis", _verticalAxis)("_submitButton", _submitButton)(
            "_cancelButton", _cancelButton)("_inputActionsPerSecond", _inputActionsPerSecond)("_repeatDelay",
                                                                                             _repeatDelay)(
            "_forceModuleActive", _forceModuleActive);
    }

protected:
    bool ProcessTouchEvents();
    // Press, move, drag and release of one touch; its pointer data goes when it lifts.
    void ProcessTouch(const Touch& touch);
    void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    void ProcessMouseEvent(int id = 0);
    void ProcessMousePress(ButtonState& data);
    // Releases a mouse-style pointer over `currentOverGo` (also used when focus is lost).
    void ReleaseMouse(PointerEventData& pointerEvent, SceneObject* currentOverGo);
    // The steps touches and mouse buttons share: a press's state, its down/click/drag targets,
    // and a release's up, click, drop and end of drag.
    void PreparePress(PointerEventData& pointerEvent, SceneObject* currentOverGo);
    void DispatchPress(PointerEventData& pointerEvent, SceneObject* currentOverGo);
    void DispatchRelease(PointerEventData& pointerEvent, SceneObject* currentOverGo);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    Vector2 GetRawMoveVector();

    double _prevActionTime = 0;
    Vector2 _lastMoveVector;
    int _consecutiveMoveCount = 0;
    Vector2 _lastMousePosition;
    Vector2 _mousePosition;
    Ref<SceneObject> _currentFocused;
    PointerEventData* _inputPointerEvent = nullptr;
    std::string _horizontalAxis = "Horizontal";
    std::string _verticalAxis = "Vertical";
    std::string _submitButton = "Submit";
    std::string _cancelButton = "Cancel";
    float _inputActionsPerSecond = 10;
    float _repeatDelay = 0.5f;
    bool _forceModuleActive = false;
};

} // namespace engine
