/*
 * Moves a content rectangle within a view in answer to drags, the wheel, inertia and elastic pull.
 * The bounds of both are cached in the view's local space by UpdateBounds, and CalculateOffset
 * reads that cache, so the bounds must be refreshed before it is asked. Pointer handlers move the
 * content at once; LateUpdate then adds the motion that goes on by itself, measures the drag's
 * speed and raises the change event. When nothing it depends on has changed since its last full
 * run, LateUpdate returns early.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
bool RectsDiffer(const Rect& a, const Rect& b) { return !(a == b); }
} // namespace

void ScrollRect::SetContent(RectTransform* content) { _content = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = viewport; }

// Without a viewport of its own, the list's own rectangle is the view.
RectTransform* ScrollRect::ViewRect() const { return _viewport ? _viewport.Get() : GetRectTransform(); }

// Asks for a rebuild only when none is running, so a call made from within a layout pass does not
// start another.
void ScrollRect::EnsureLayoutHasRebuilt()
{
    if (!UiRuntime::Get().rebuildingLayout) LayoutRebuilder::RebuildDirty();
}

// Refreshes the cached bounds even though it is const. Without a view the old values stay; without
// content its bounds become empty.
void ScrollRect::UpdateBounds() const
{
    RectTransform* view = ViewRect();
    if (!view) return;
    Rect vr = view->GetRect();
    _viewBounds = vr;
    RectTransform* content = _content.Get();
    if (!content) {
        _contentBounds = {};
        return;
    }
    // The content's corners in the view's space.
    Matrix4x4 toView = view->WorldToLocalMatrix() * content->LocalToWorldMatrix();
    // Starts inside out, so the first corner sets both ends. Taking all corners gives the
    // enclosing box even when the content is rotated or scaled.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : content->LocalCorners()) {
        Vector3 p = toView.MultiplyPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect cb = Rect::MinMax(x0, y0, x1, y1);
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 excess = vr.Size() - cb.Size();
    Vector2 pivot = content->Pivot();
    // With a view from 0 to 100, content from 40 to 100 and a pivot of 1, the axis is widened to
    // 0..100: the pivot's edge stays put. Content resting at that edge then shows no gap to
    // correct.
    if (excess.x > 0) {
        float center = cb.Center().x - excess.x * (pivot.x - 0.5f);
        cb.x = center - vr.width * 0.5f;
        cb.width = vr.width;
    }
    if (excess.y > 0) {
        float center = cb.Center().y - excess.y * (pivot.y - 0.5f);
        cb.y = center - vr.height * 0.5f;
        cb.height = vr.height;
    }
    _contentBounds = cb;
}

Rect ScrollRect::ContentBounds() const
{
    UpdateBounds();
    return _contentBounds;
}

Rect ScrollRect::ViewBounds() const
{
    UpdateBounds();
    return _viewBounds;
}

// Gives the correction that closes the gap left at an edge once the content has moved by `delta`.
// For a view of 0..100 and content of -50..150, a delta of 70 puts the lower edge at 20, so the
// result is -20. Axes that do not scroll give 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.Min(), max = _contentBounds.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !_horizontal : !_vertical) continue;
        float lo = Get(min, axis) + Get(delta, axis), hi = Get(max, axis) + Get(delta, axis);
        float maxOffset = Get(_viewBounds.Max(), axis) - hi;
        float minOffset = Get(_viewBounds.Min(), axis) - lo;
        // One correction is enough: UpdateBounds makes the content at least as large as the view,
        // so both ends cannot show a gap at once. The tolerance ignores rounding noise.
        if (minOffset < -0.001f) SetAxis(offset, axis, minOffset);
        else if (maxOffset > 0.001f) SetAxis(offset, axis, maxOffset);
    }
    return offset;
}

// Damps a pull past the edge: the result grows ever more slowly and stays below the view's size.
// Pulling 100 in a view of 100 gives about 35.5.
float ScrollRect::RubberDelta(float over, float viewSize)
{
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Maths::Sign(over);
}

// Axes that do not scroll keep their position, and an unchanged position is not written. After a
// move the bounds are refreshed, so callers can go on using them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!(position == current)) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Stops coasting content before a drag starts.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _velocity = Vector2::Zero();
}

SceneObject* ScrollRect::EnclosingHandlerAcross(Vector2 move, bool drag) const
{
    // Only a view that scrolls one way hands on moves the other way.
    if (_horizontal == _vertical) return nullptr;
    // An exact diagonal does not count as across, so this view keeps it.
    const bool across = _horizontal ? std::fabs(move.y) > std::fabs(move.x) : std::fabs(move.x) > std::fabs(move.y);
    Transform* parent = GetSceneObject()->GetTransform()->Parent();
    if (!across || !parent) return nullptr;
    // The search starts at the parent, so this view cannot find itself.
    return drag ? ExecuteEvents::GetEventHandler<IDragHandler>(parent->GetSceneObject())
                : ExecuteEvents::GetEventHandler<IScrollHandler>(parent->GetSceneObject());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content) return;
    // A drag across a row goes to the view around it (the list the row lies in): from here on
    // the drag is that view's.
    if (SceneObject* outer = EnclosingHandlerAcross(eventData.position - eventData.pressPosition, true)) {
        // Later drag events follow this pointer. `_dragging` stays false here, so a stray OnDrag
        // on this view does nothing.
        eventData.pointerDrag = outer;
        // Sent first, so an outer view that is still coasting stops before its drag begins.
        ExecuteEvents::Execute(outer, eventData, ExecuteEvents::initializePotentialDrag);
        ExecuteEvents::Execute(outer, eventData, ExecuteEvents::beginDragHandler);
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, eventData.PressEventCamera(),
                                                             _pointerStartLocalCursor);
    // The cursor and content positions at the start are the base for the whole drag.
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

// The velocity is left as it is, so LateUpdate can let the content coast on with inertia.
void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, eventData.PressEventCamera(),
                                                                  local))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so rounding and clamping do
    // not pile up.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocalCursor);
    // The cached bounds belong to the content's present position, so the move is passed as a
    // difference from there.
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // The offset has already put the content at the edge; this lets it out again by the damped
        // amount. In a view of 100, a pull 100 too far has offset -100 and ends about 35.5 past
        // the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActive() || !_content) return;
    // The wheel across a row scrolls the list around it; with none, the row takes it.
    if (SceneObject* outer = EnclosingHandlerAcross(eventData.scrollDelta, false)) {
        ExecuteEvents::Execute(outer, eventData, ExecuteEvents::scrollHandler);
        return;
    }
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel "down" scrolls the content up.
    delta.y *= -1;
    // A view that scrolls one way takes the stronger wheel axis, so a sideways wheel also scrolls
    // a vertical list when no outer view took it.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Keeps LateUpdate from resting this frame and softens its elastic pull.
    if (eventData.IsScrolling()) _scrolling = true;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Only the clamped type is corrected here; an elastic list may pass the edge and is drawn back
    // by LateUpdate.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Comparing the count first means only values that were filled in on both sides are read.
bool ScrollRect::Placement::operator==(const Placement& o) const
{
    if (geometry != o.geometry || used != o.used) return false;
    // Exact: any change at all is worked out again (and a NaN never rests).
    for (int i = 0; i < used; ++i)
        if (!(values[i] == o.values[i])) return false;
    return true;
}

// Describes where the content lies relative to its view: both rectangles, then each local
// transform from the content up to the view. Content directly under the view gives 8 + 10 = 18
// values. Moving the view's own parents does not change the key.
ScrollRect::Placement ScrollRect::PlacementNow() const
{
    Placement key;
    const RectTransform* view = ViewRect();
    const RectTransform* content = _content.Get();
    if (!view || !content) {
        // With nothing to measure, the key falls back on the shared geometry version, so any
        // change of geometry counts.
        key.geometry = Transform::GeometryVersion();
        return key;
    }
    float* v = key.values;
    for (const Rect r : {view->GetRect(), content->GetRect()}) {
        *v++ = r.x;
        *v++ = r.y;
        *v++ = r.width;
        *v++ = r.height;
    }
    const Transform* t = content;
    for (int i = 0; i < Placement::Depth && t && t != view; ++i, t = t->Parent()) {
        const Vector3 p = t->LocalPosition(), s = t->LocalScale();
        const Quaternion q = t->LocalRotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) *v++ = f;
    }
    key.used = int(v - key.values);
    // The view was not reached, either because it lies more than Depth steps up or is not an
    // ancestor. The transforms gathered do not tell the whole story then, so the shared version is
    // added.
    if (t != view) key.geometry = Transform::GeometryVersion();
    return key;
}

// Adds the scene's structure version and the settings that steer LateUpdate, so changing one of
// them wakes a resting list.
ScrollRect::RestKey ScrollRect::KeyNow() const
{
    return {PlacementNow(), SceneObject::StructureVersion(), _movementType, _horizontal, _vertical, _inertia};
}

void ScrollRect::LateUpdate()
{
    // Nothing of a still list out of sight is seen: while its own placement stays, what else
    // changed in the world is left until it is in sight again.
    _dormant = _outOfSight && _restKnown && !_dragging && !_scrolling && _velocity == Vector2::Zero() &&
               _rest.placement == PlacementNow();
    // A dormant list counts as rested as well, but returns before any layout work.
    _rested = _dormant;
    if (_dormant) return;
    RectTransform* content = _content.Get();
    if (!content) return;
    // Must come before the key is compared and the bounds are read, since a rebuild can resize the
    // content.
    EnsureLayoutHasRebuilt();
    // The many lists of a menu that no one touches cost nothing a frame.
    if (_restKnown && !_dragging && !_scrolling && _velocity == Vector2::Zero() && _rest == KeyNow()) {
        _rested = true;
        return;
    }
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (dt > 0) {
        // While dragging, OnDrag alone places the content; otherwise there is work only if it lies
        // past an edge or still has speed.
        if (!_dragging && (!(offset == Vector2::Zero()) || !(_velocity == Vector2::Zero()))) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                    float speed = Get(_velocity, axis);
                    // A wheel step this frame makes the spring three times slower, so it does not
                    // fight the wheel.
                    float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
                    float p = Get(position, axis);
                    SetAxis(position, axis, Maths::SmoothDamp(p, p + Get(offset, axis), speed, smoothTime, Maths::Infinity, dt));
                    // Slow remains are cut to zero, here and for inertia below; a list with any
                    // velocity left could not rest.
                    if (std::fabs(speed) < 1) speed = 0;
                    SetAxis(_velocity, axis, speed);
                } else if (_inertia) {
                    // The power makes the slowdown independent of the frame rate: with a rate of
                    // 0.25, two frames of half a second each halve the speed, leaving a quarter
                    // after one second.
                    float v = Get(_velocity, axis) * std::pow(_decelerationRate, dt);
                    if (std::fabs(v) < 1) v = 0;
                    SetAxis(_velocity, axis, v);
                    SetAxis(position, axis, Get(position, axis) + v * dt);
                } else {
                    SetAxis(_velocity, axis, 0);
                }
            }
            if (_movementType == MovementType::Clamped) {
                // Corrects the new position before it is written, so a clamped list does not show
                // a gap for a frame.
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // Speed of the content since the last frame, blended in to smooth jitter: at 0.016
            // seconds the weight is 0.16. It needs the old `_prevPosition`, so it must run before
            // UpdatePrevData.
            Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
            _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10);
        }
    }
    if (RectsDiffer(_viewBounds, _prevViewBounds) || RectsDiffer(_contentBounds, _prevContentBounds) ||
        !(content->AnchoredPosition() == _prevPosition)) {
        // The previous data is stored after the event, so a position that a listener sets through
        // SetNormalizedPosition is not itself taken for a change next frame.
        _onValueChanged.Invoke(NormalizedPosition());
        UpdatePrevData();
    }
    _scrolling = false;
    // Taken last, after this frame's own moves; an earlier key would differ next frame and the
    // list would never rest.
    _rest = KeyNow();
    _restKnown = true;
}

void ScrollRect::UpdatePrevData()
{
    _prevPosition = _content ? _content->AnchoredPosition() : Vector2::Zero();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

Vector2 ScrollRect::NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    // Each axis refreshes the bounds itself, so the second call sees the first one's move.
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// 0 when the left edges meet and 1 when the right edges do. With a view of 0..100 and content of
// -50..250 it is 50 / 200 = 0.25.
float ScrollRect::HorizontalNormalizedPosition() const
{
    UpdateBounds();
    // Leaves out the division when nothing is hidden, as the divisor would be zero or negative;
    // the answer is then just one end or the other.
    if (_contentBounds.width <= _viewBounds.width || Maths::Approximately(_contentBounds.width, _viewBounds.width))
        return _viewBounds.XMin() > _contentBounds.XMin() ? 1.0f : 0.0f;
    return (_viewBounds.XMin() - _contentBounds.XMin()) / (_contentBounds.width - _viewBounds.width);
}

// Measured from the lower edge: 0 shows the bottom of the content and 1 the top.
float ScrollRect::VerticalNormalizedPosition() const
{
    UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height || Maths::Approximately(_contentBounds.height, _viewBounds.height))
        return _viewBounds.YMin() > _contentBounds.YMin() ? 1.0f : 0.0f;
    return (_viewBounds.YMin() - _contentBounds.YMin()) / (_contentBounds.height - _viewBounds.height);
}

// The inverse of the two getters. The value is not limited to 0..1, and the content moves even on
// an axis that users cannot scroll.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float contentSize = axis == 0 ? _contentBounds.width : _contentBounds.height;
    float viewSize = axis == 0 ? _viewBounds.width : _viewBounds.height;
    // Content no larger than the view cannot scroll: it stays at its start.
    float hidden = std::max(0.0f, contentSize - viewSize);
    // A NaN or infinity would otherwise end up in the content's position.
    if (!std::isfinite(value)) value = 0;
    // With a view starting at 0, 200 hidden and a value of 0.25, the content's lower edge goes to
    // -50.
    float contentMin = Get(_viewBounds.Min(), axis) - value * hidden;
    float shift = contentMin - Get(_contentBounds.Min(), axis);
    if (std::fabs(shift) > 0.01f) {
        Vector2 ap = content->AnchoredPosition();
        SetAxis(ap, axis, Get(ap, axis) + shift);
        content->SetAnchoredPosition(ap);
        // Stops coasting on this axis, so the content is not carried off from the place just set.
        // A shift of 0.01 or less changes neither position nor velocity.
        SetAxis(_velocity, axis, 0);
        UpdateBounds();
    }
}

// Takes the present state as the previous one, so the next LateUpdate does not compare with values
// from before the list was disabled.
void ScrollRect::OnEnable() { UpdateBounds(); UpdatePrevData(); }

// Ends a drag under way: further OnDrag calls are ignored until a new one begins, and no old speed
// is left when the list is enabled again.
void ScrollRect::OnDisable()
{
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::Zero();
}

} // namespace engine
