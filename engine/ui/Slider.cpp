/*
 * Turns pointer drags, move events and direct setters into one stored value and shows it through
 * the anchors of the fill and handle rectangles. Each change made at run time passes through Set,
 * which clamps, stores, updates the anchors and then notifies. Drags are first converted to a 0 to
 * 1 position along the track, then to a value between the bounds. Direction matters just for
 * display and input; the stored value does not depend on it.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Slider::SetFillRect(RectTransform* rect) { _fillRect = rect; UpdateVisuals(); }
void Slider::SetHandleRect(RectTransform* rect) { _handleRect = rect; UpdateVisuals(); }
void Slider::SetDirection(Direction direction) { _direction = direction; UpdateVisuals(); }
// Set returns early when the value still fits the new bound, yet its relative position has
// changed, so the visuals are updated here as well. With value 5 and maximum 10, raising the
// minimum from 0 to 4 moves the handle from 0.5 to about 0.17.
void Slider::SetMinValue(float value) { _minValue = value; Set(_value, true); UpdateVisuals(); }
void Slider::SetMaxValue(float value) { _maxValue = value; Set(_value, true); UpdateVisuals(); }
void Slider::SetWholeNumbers(bool value) { _wholeNumbers = value; Set(_value, true); UpdateVisuals(); }

float Slider::ClampValue(float value) const
{
    // The bounds may be given in reverse order (minimum above maximum), so they are sorted before
    // clamping.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    float v = Maths::Clamp(value, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

float Slider::Value() const { return _wholeNumbers ? std::round(_value) : _value; }

float Slider::NormalizedValue() const
{
    // Equal bounds leave no range to divide by; the slider then shows as empty.
    if (Maths::Approximately(_minValue, _maxValue)) return 0;
    return Maths::InverseLerp(_minValue, _maxValue, Value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Maths::Lerp(_minValue, _maxValue, value)); }

void Slider::Set(float input, bool sendCallback)
{
    float v = ClampValue(input);
    // An unchanged value neither redraws nor notifies, which also ends the recursion when a
    // listener sets the same value again.
    if (_value == v) return;
    _value = v;
    // Done before the callback so that listeners find the value and the anchors already in
    // agreement.
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float n = NormalizedValue();
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // A reversed slider fills from the far end: at n = 0.25 the fill spans 0.75 to 1 instead
        // of 0 to 0.25.
        if (ReverseValue()) setAxis(aMin, 1 - n);
        else setAxis(aMax, n);
        fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        float p = ReverseValue() ? 1 - n : n;
        // Both anchors meet at p on the slider's axis, while the other axis stays stretched from 0
        // to 1.
        setAxis(aMin, p);
        setAxis(aMax, p);
        handle->SetAnchors(aMin, aMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the handle's parent, else the fill's parent, else the slider itself.
    RectTransform* track = nullptr;
    if (_handleRect) track = _handleRect->ParentRectTransform();
    if (!track && _fillRect) track = _fillRect->ParentRectTransform();
    if (!track) track = GetRectTransform();
    if (!track) return;
    Rect r = track->GetRect();
    float size = Axis() == 0 ? r.width : r.height;
    // A track without length would mean a division by zero below; the value is left alone.
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, eventData.PressEventCamera(), local))
        return;
    // Measured from the rectangle's own position, less the point where the handle was gripped. On
    // a track 200 wide, a pointer at 56 with a grip offset of 6 gives 50 / 200 = 0.25, or 0.75
    // when reversed.
    local -= r.Position();
    local -= _offset;
    float n = Maths::Clamp01((Axis() == 0 ? local.x : local.y) / size);
    SetNormalizedValue(ReverseValue() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, or a grip from an earlier press on the handle would shift a tap on
    // the track.
    _offset = Vector2::Zero();
    // A press on the handle just records the grip point, so the value does not jump; a press
    // elsewhere moves the value there at once.
    if (_handleRect &&
        RectTransformUtility::RectangleContainsScreenPoint(_handleRect.Get(), eventData.pointerPressRaycast.screenPosition,
                                                           eventData.EnterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(_handleRect.Get(), eventData.pointerPressRaycast.screenPosition,
                                                                     eventData.PressEventCamera(), local))
            _offset = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData)
{
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // Without whole numbers a move covers a tenth of the range: 0.5 for bounds 0 and 5.
    const float step = _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f;
    const bool horizontal = Axis() == 0;
    float sign = 0;
    switch (eventData.moveDir) {
    case MoveDirection::Left: if (horizontal) sign = ReverseValue() ? 1 : -1; break;
    case MoveDirection::Right: if (horizontal) sign = ReverseValue() ? -1 : 1; break;
    case MoveDirection::Up: if (!horizontal) sign = ReverseValue() ? -1 : 1; break;
    case MoveDirection::Down: if (!horizontal) sign = ReverseValue() ? 1 : -1; break;
    case MoveDirection::None: break;
    }
    if (sign != 0) {
        SetValue(Value() + sign * step);
        // Used even when the value is already at its bound, so moves along the slider's axis do
        // not lead to a neighbour; moves across it leave sign at 0 and go to the base navigation.
        eventData.Use();
    } else {
        Selectable::OnMove(eventData);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Fields can write _value directly, past the clamp, so it is brought into range here without
    // notifying. The separate UpdateVisuals covers the case where nothing had to change.
    Set(_value, false);
    UpdateVisuals();
}

} // namespace engine
