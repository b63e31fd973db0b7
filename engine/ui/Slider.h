/*
 * Declares a control whose value, bounds and direction are kept apart from the rectangles that
 * display them. Public setters, drags and move events meet in the private Set, the place where
 * clamping, redrawing and notification are kept in order. Both rectangles are optional and handled
 * independently, so a slider may have a fill, a handle, both or neither.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by dragging (or tapping) along the slider; the
// fill rectangle grows and the handle moves with it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const;
    // Notifies only if the clamped and rounded result differs from the stored value.
    void SetValue(float value) { Set(value, true); }
    // For bringing the slider in line with outside state without setting off its own listeners.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        // The base fields come first, then the slider's own; _value is visited raw and is clamped
        // later, in OnEnable.
        Selectable::Fields(v);
        v("_fillRect", _fillRect)("_handleRect", _handleRect)("_direction", _direction)("_minValue", _minValue)(
            "_maxValue", _maxValue)("_wholeNumbers", _wholeNumbers)("_value", _value)("_onValueChanged", _onValueChanged);
    }

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    // 0 stands for x and 1 for y; the code that places anchors and reads drags relies on these
    // numbers.
    int Axis() const { return (_direction == Direction::LeftToRight || _direction == Direction::RightToLeft) ? 0 : 1; }
    // True where the value grows towards smaller coordinates, that is leftwards or downwards.
    bool ReverseValue() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    // Where the handle was gripped, in its local space; zero after a press on the track. Set in
    // OnPointerDown and read by each later UpdateDrag.
    Vector2 _offset;
    UIEvent<float> _onValueChanged;
};

} // namespace engine
