#pragma once
#include "engine/input/Touch.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

// Keeps one pointer record per pointer id (fingers by finger id, mouse buttons at -1, -2, -3),
// fills them from the input with fresh ray casts, and sends move (enter, exit) and drag events.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr int kFakeTouchesId = -4;

    bool IsPointerOverSceneObject(int pointerId) const override;

protected:
    struct ButtonState {
        PointerEventData::InputButton button = PointerEventData::InputButton::Left;
        PointerEventData* data = nullptr;
        PointerEventData::FramePressState state = PointerEventData::FramePressState::NotChanged;
        bool PressedThisFrame() const
        {
            return state == PointerEventData::FramePressState::Pressed ||
                   state == PointerEventData::FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const
        {
            return state == PointerEventData::FramePressState::Released ||
                   state == PointerEventData::FramePressState::PressedAndReleased;
        }
    };
    struct MouseState {
        ButtonState buttons[3];
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
        ButtonState& GetButtonState(PointerEventData::InputButton button) { return buttons[int(button)]; }
    };

    // The record of a pointer id; true when it was made now.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(PointerEventData* data);
    // Updates the finger's record from the touch (position, delta, ray cast) and says whether
    // it was pressed (new record or began) or released (ended or cancelled) this frame.
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    void CopyFromTo(const PointerEventData& from, PointerEventData& to);
    PointerEventData::FramePressState StateForMouseButton(int buttonId);
    MouseState& GetMousePointerEventData(int id = 0);
    PointerEventData* GetLastPointerEventData(int id) const;
    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);
    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    // Drops every pointer record and the selection. A record may still be in use by the event
    // being sent (a handler can switch the event system off), so the records are only retired
    // here and freed by DropRetiredPointerData at the start of the next processing.
    void ClearSelection();
    void DropRetiredPointerData() { _retiredPointerData.clear(); }
    bool IsRetired(const PointerEventData* data) const;
    void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent);

    std::map<int, std::unique_ptr<PointerEventData>> _pointerData;

private:
    std::vector<std::unique_ptr<PointerEventData>> _retiredPointerData;
    // What a finger's record knew of its last press, so the next touch of that finger can
    // count a double tap although the record itself ends with each touch.
    struct PressMemory {
        Ref<SceneObject> lastPress;
        double clickTime = 0;
        int clickCount = 0;
    };
    std::map<int, PressMemory> _pressMemory;
    MouseState _mouseState;
};

} // namespace engine
