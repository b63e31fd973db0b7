#pragma once
#include "apptoolkit/input/RecentTouchOnlyInput.h"
#include "engine/core/Ref.h"
#include "engine/ui/StandaloneInputModule.h"

#include <string>

namespace PelloMi {

// The app's input module: any number of touches become one pointer, the most recently started
// touch. When a new touch starts, the interaction of the previous one is cancelled (its drag
// ends, its press is released without a click, its selection is cleared). Mouse, axes and
// buttons are handled as by the standard module, whose fields (m_PrevActionTime,
// m_LastMoveVector, m_ConsecutiveMoveCount, the mouse positions, m_CurrentFocusedSceneObject,
// m_InputPointerEvent, the axis and button names, m_InputActionsPerSecond = 10,
// m_RepeatDelay = 0.5, m_ForceModuleActive) this module shares.
class RecentTouchOnlyInputModule : public engine::StandaloneInputModule {
public:
    float inputActionsPerSecond() const { return InputActionsPerSecond(); }
    void inputActionsPerSecond(float value) { SetInputActionsPerSecond(value); }
    float repeatDelay() const { return RepeatDelay(); }
    void repeatDelay(float value) { SetRepeatDelay(value); }
    const std::string& horizontalAxis() const { return HorizontalAxis(); }
    void horizontalAxis(std::string value) { SetHorizontalAxis(std::move(value)); }
    const std::string& verticalAxis() const { return VerticalAxis(); }
    void verticalAxis(std::string value) { SetVerticalAxis(std::move(value)); }
    const std::string& submitButton() const { return SubmitButton(); }
    void submitButton(std::string value) { SetSubmitButton(std::move(value)); }
    const std::string& cancelButton() const { return CancelButton(); }
    void cancelButton(std::string value) { SetCancelButton(std::move(value)); }

    void Process() override;
    engine::SceneObject* GetCurrentFocusedSceneObject() const { return CurrentFocusedSceneObject(); }
    // Ends the interaction of a touch that a newer one replaces: end-drag, up and deselect,
    // no click.
    void HandleTouchCancel(const engine::Touch& touch);

    RecentTouchOnlyInput* GetRecentTouchInput() const { return _input.Get(); }

    const char* TypeName() const override { return "RecentTouchOnlyInputModule"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Only the most recent touch makes pointer events; false when there are no touches.
    bool ProcessTouchEvents();

private:
    engine::Ref<RecentTouchOnlyInput> _input;
};

} // namespace PelloMi
