/*
 * Declares one small abstract interface per kind of interface event, so a component opts in to an
 * event by inheriting the matching class. ExecuteEvents finds handlers with dynamic_cast to these
 * types and makes the call. Pointer, drag, drop and scroll methods take PointerEventData, OnMove
 * takes AxisEventData, and the selection, submit and cancel methods take BaseEventData. The data
 * comes by non-const reference, so handlers called one after another share the same object.
 */
#pragma once

namespace engine {

class AxisEventData;
class BaseEventData;
class PointerEventData;

// Components receive interface events by implementing these. An event goes to every
// active and enabled handler of its kind on the target object; the "nearest handler" of an
// object is the first object at or above it with such a handler.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Virtual inheritance gives a component that implements several of these one shared
// IEventSystemHandler part; EventTrigger, with 17 of them, would otherwise hold 17 ambiguous
// copies. It also rules out static_cast from the base down to an interface, so dynamic_cast is
// needed.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// The declared type here is BaseEventData, so a handler that wants pointer details must first
// check the actual type.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace engine
