/*
 * Delivers an interface event to the components of a scene object. The caller picks a functor
 * constant, which fixes the handler interface and method; Execute gathers the matching components
 * of one object and calls the functor on them in component order, while ExecuteHierarchy first
 * climbs to the nearest object that can handle the event. Both rest on GetEventList, which decides
 * what counts as able to receive. Exceptions thrown by handlers end up in the log and do not reach
 * the caller.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <exception>
#include <string>
#include <vector>

namespace engine::ExecuteEvents {

namespace detail {
void ReportHandlerException(const char* what, std::exception_ptr error);
void ReportWrongEventData(const char* what);

template <class Data>
Data* As(BaseEventData& data, const char* what)
{
    // Casting a pointer gives null on a mismatch, where a reference cast would throw.
    auto* d = dynamic_cast<Data*>(&data);
    if (!d) ReportWrongEventData(what);
    return d;
}
} // namespace detail

// One functor per event kind: it names its handler interface and calls it.
#define VELMORA_EVENT_FUNCTOR(Name, Interface, Method, Data)                                                          \
    struct Name {                                                                                                  \
        using Handler = Interface;                                                                                 \
        static constexpr const char* name = #Method;                                                               \
        void operator()(Handler* handler, BaseEventData& data) const                                               \
        {                                                                                                          \
            if (auto* d = detail::As<Data>(data, #Method)) handler->Method(*d);                                     \
        }                                                                                                          \
    };

// This line yields a struct whose Handler is IPointerEnterHandler and whose name is
// "OnPointerEnter", the text seen in log messages. Sending it with a plain BaseEventData logs an
// error for each handler reached and calls none of them.
VELMORA_EVENT_FUNCTOR(PointerEnterEvent, IPointerEnterHandler, OnPointerEnter, PointerEventData)
VELMORA_EVENT_FUNCTOR(PointerExitEvent, IPointerExitHandler, OnPointerExit, PointerEventData)
VELMORA_EVENT_FUNCTOR(PointerDownEvent, IPointerDownHandler, OnPointerDown, PointerEventData)
VELMORA_EVENT_FUNCTOR(PointerUpEvent, IPointerUpHandler, OnPointerUp, PointerEventData)
VELMORA_EVENT_FUNCTOR(PointerClickEvent, IPointerClickHandler, OnPointerClick, PointerEventData)
VELMORA_EVENT_FUNCTOR(PointerMoveEvent, IPointerMoveHandler, OnPointerMove, PointerEventData)
VELMORA_EVENT_FUNCTOR(InitializePotentialDragEvent, IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
VELMORA_EVENT_FUNCTOR(BeginDragEvent, IBeginDragHandler, OnBeginDrag, PointerEventData)
VELMORA_EVENT_FUNCTOR(DragEvent, IDragHandler, OnDrag, PointerEventData)
VELMORA_EVENT_FUNCTOR(EndDragEvent, IEndDragHandler, OnEndDrag, PointerEventData)
VELMORA_EVENT_FUNCTOR(DropEvent, IDropHandler, OnDrop, PointerEventData)
VELMORA_EVENT_FUNCTOR(ScrollEvent, IScrollHandler, OnScroll, PointerEventData)
VELMORA_EVENT_FUNCTOR(UpdateSelectedEvent, IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
VELMORA_EVENT_FUNCTOR(SelectEvent, ISelectHandler, OnSelect, BaseEventData)
VELMORA_EVENT_FUNCTOR(DeselectEvent, IDeselectHandler, OnDeselect, BaseEventData)
VELMORA_EVENT_FUNCTOR(MoveEvent, IMoveHandler, OnMove, AxisEventData)
VELMORA_EVENT_FUNCTOR(SubmitEvent, ISubmitHandler, OnSubmit, BaseEventData)
VELMORA_EVENT_FUNCTOR(CancelEvent, ICancelHandler, OnCancel, BaseEventData)
#undef VELMORA_EVENT_FUNCTOR

inline constexpr PointerEnterEvent pointerEnterHandler{};
// The functors hold no state, so one constant per type serves all callers; the type selects the
// handler interface in Execute.
inline constexpr PointerExitEvent pointerExitHandler{};
inline constexpr PointerDownEvent pointerDownHandler{};
inline constexpr PointerUpEvent pointerUpHandler{};
inline constexpr PointerClickEvent pointerClickHandler{};
inline constexpr PointerMoveEvent pointerMoveHandler{};
inline constexpr InitializePotentialDragEvent initializePotentialDrag{};
inline constexpr BeginDragEvent beginDragHandler{};
inline constexpr DragEvent dragHandler{};
inline constexpr EndDragEvent endDragHandler{};
inline constexpr DropEvent dropHandler{};
inline constexpr ScrollEvent scrollHandler{};
inline constexpr UpdateSelectedEvent updateSelectedHandler{};
inline constexpr SelectEvent selectHandler{};
inline constexpr DeselectEvent deselectHandler{};
inline constexpr MoveEvent moveHandler{};
inline constexpr SubmitEvent submitHandler{};
inline constexpr CancelEvent cancelHandler{};

// The handlers of interface T on the object that may receive events now (active and enabled).
template <class T>
void GetEventList(SceneObject* obj, std::vector<T*>& out)
{
    // Cleared first, so a null or inactive object gives an empty list whatever the vector held.
    out.clear();
    if (!obj || !obj->ActiveInHierarchy()) return;
    for (auto& c : obj->Components()) {
        // Handler interfaces are not derived from Component, so this casts across to a sibling
        // base, which needs dynamic_cast.
        auto* h = dynamic_cast<T*>(c.get());
        if (!h) continue;
        // A component that is not a Behaviour has no enabled state to test here and is accepted.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        out.push_back(h);
    }
}

template <class T>
bool CanHandleEvent(SceneObject* obj)
{
    std::vector<T*> list;
    GetEventList<T>(obj, list);
    return !list.empty();
}

// The first object at or above `root` that can handle T.
template <class T>
SceneObject* GetEventHandler(SceneObject* root)
{
    // An object whose handlers are all disabled is passed over: with a disabled handler on a child
    // and an enabled one on its parent, the parent is returned. A null root returns null.
    for (SceneObject* obj = root; obj;) {
        if (CanHandleEvent<T>(obj)) return obj;
        Transform* parent = obj->GetTransform()->Parent();
        obj = parent ? parent->GetSceneObject() : nullptr;
    }
    return nullptr;
}

// Sends the event to every handler on `target`; true when there was one. A handler that throws
// is logged and the others still run; a handler destroyed by an earlier one is skipped.
template <class F>
bool Execute(SceneObject* target, BaseEventData& data, const F& functor)
{
    using T = typename F::Handler;
    std::vector<T*> list;
    GetEventList<T>(target, list);
    if (list.empty()) return false;
    // The raw pointers cannot show that a component is gone, so a Ref is kept beside each. If the
    // first of three handlers destroys the second, alive[1] tests false and the third is still
    // called. Enabled state is not tested again, so a handler disabled midway still runs.
    std::vector<Ref<Component>> alive;
    for (T* h : list) alive.push_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < list.size(); ++i) {
        if (!alive[i]) continue;
        try {
            functor(list[i], data);
        } catch (...) {
            detail::ReportHandlerException(F::name, std::current_exception());
        }
    }
    // True means that a handler was found, even if it threw or the data was of the wrong kind.
    return true;
}

// Sends the event to the nearest handler at or above `root`; returns that object (null when
// there was none, or when a handler destroyed it).
template <class F>
SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& data, const F& functor)
{
    // Held as a Ref because the handlers run below may destroy the object.
    Ref<SceneObject> handler = GetEventHandler<typename F::Handler>(root);
    if (!handler) return nullptr;
    Execute(handler.Get(), data, functor);
    return handler.Get();
}

} // namespace engine::ExecuteEvents
