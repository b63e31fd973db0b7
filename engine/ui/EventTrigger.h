/*
 * Lets one component react to many kinds of interface event through data instead of a subclass.
 * The handler overrides feed a private Run, which searches a list of entries, each pairing a kind
 * with a callback. The same list is edited through the public methods and read or written by
 * Fields when the component is visited. Pointer move has no kind here, so it does not reach the
 * entries.
 */
#pragma once
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <vector>

namespace engine {

// A new kind needs a value here, a row in EnumNames, the handler base class and an override that
// passes the value to Run.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected, Select,
    Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
};

// The unnamed argument just selects this overload by its type; its value is not used.
inline std::span<const EnumName> EnumNames(EventTriggerType)
{
    using enum EventTriggerType;
    // Static storage keeps the table alive after the return, which the span relies on because it
    // does not own its elements.
    static constexpr EnumName names[] = {
        {PointerEnter, "PointerEnter"}, {PointerExit, "PointerExit"}, {PointerDown, "PointerDown"},
        {PointerUp, "PointerUp"},       {PointerClick, "PointerClick"}, {Drag, "Drag"},
        {Drop, "Drop"},                 {Scroll, "Scroll"},           {UpdateSelected, "UpdateSelected"},
        {Select, "Select"},             {Deselect, "Deselect"},       {Move, "Move"},
        {InitializePotentialDrag, "InitializePotentialDrag"},          {BeginDrag, "BeginDrag"},
        {EndDrag, "EndDrag"},           {Submit, "Submit"},           {Cancel, "Cancel"},
    };
    return names;
}

// Receives every kind of interface event and calls the callbacks of the entries set up for
// that kind (an entry per kind and its listeners, added and removed at run time).
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        // Entries made by the array code below start as click entries until their fields are read.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<BaseEventData&> callback;

        template <class V>
        void Fields(V& v)
        {
            v("eventID", eventID)("callback", callback);
        }
    };

    // The entries in order; change the list freely.
    std::vector<std::shared_ptr<Entry>>& Triggers() { return _triggers; }
    // The first entry of a kind, made when missing.
    Entry& GetOrAddEntry(EventTriggerType type);
    // Adds a listener to the entry of that kind (made when missing).
    void AddListener(EventTriggerType type, UIEvent<BaseEventData&>::Listener listener);
    // Removes every entry of that kind.
    void RemoveEntries(EventTriggerType type);
    // A Run in progress still finishes with its own copy of the pointers.
    void Clear() { _triggers.clear(); }

    // In documents: "_triggers": [{"eventID": "PointerClick", "callback": [wired calls]}].
    template <class V>
    void Fields(V& v)
    {
        using List = std::vector<std::shared_ptr<Entry>>;
        // The field is described by its address and three functions: size, resize and visit one
        // element. They capture nothing and recover the list by casting the slot they are handed,
        // so the cast type must match _triggers.
        ArrayField f{&_triggers, [](const void* slot) { return static_cast<const List*>(slot)->size(); },
                     [](void* slot, size_t size) {
                         auto& list = *static_cast<List*>(slot);
                         // Growing from 1 to 3 keeps entry 0 and adds two null pointers, which the
                         // loop turns into default entries; shrinking drops entries from the end.
                         list.resize(size);
                         for (auto& e : list)
                             if (!e) e = std::make_shared<Entry>();
                     },
                     [](void* slot, size_t index, FieldVisitor& visitor) {
                         auto& list = *static_cast<List*>(slot);
                         // Code using Triggers() may have left a null here, and the next line
                         // dereferences the element.
                         if (!list[index]) list[index] = std::make_shared<Entry>();
                         visitor("", *list[index]);
                     }};
        v.VisitArray("_triggers", f);
    }

    void OnPointerEnter(PointerEventData& d) override;
    void OnPointerExit(PointerEventData& d) override;
    void OnPointerDown(PointerEventData& d) override;
    void OnPointerUp(PointerEventData& d) override;
    void OnPointerClick(PointerEventData& d) override;
    void OnInitializePotentialDrag(PointerEventData& d) override;
    void OnBeginDrag(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnEndDrag(PointerEventData& d) override;
    void OnDrop(PointerEventData& d) override;
    void OnScroll(PointerEventData& d) override;
    void OnUpdateSelected(BaseEventData& d) override;
    void OnSelect(BaseEventData& d) override;
    void OnDeselect(BaseEventData& d) override;
    void OnMove(AxisEventData& d) override;
    void OnSubmit(BaseEventData& d) override;
    void OnCancel(BaseEventData& d) override;

private:
    void Run(EventTriggerType type, BaseEventData& data);
    // May hold nulls and several entries of one kind; the code that walks it allows for both.
    std::vector<std::shared_ptr<Entry>> _triggers;
};

} // namespace engine
