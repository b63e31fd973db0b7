/*
 * Routes the handler calls of an EventTrigger to listeners chosen at run time. Each handler method
 * passes its own event kind to Run, which invokes the callbacks of the matching entries; the other
 * methods build and prune the entry list that Run reads.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine {

EventTrigger::Entry& EventTrigger::GetOrAddEntry(EventTriggerType type)
{
    // Null entries are skipped, and with two entries of one kind the earlier is returned.
    for (auto& e : _triggers)
        if (e && e->eventID == type) return *e;
    auto e = std::make_shared<Entry>();
    e->eventID = type;
    _triggers.push_back(e);
    // The reference stays good when the list grows, because the list holds pointers to entries and
    // not the entries themselves.
    return *e;
}

void EventTrigger::AddListener(EventTriggerType type, UIEvent<BaseEventData&>::Listener listener)
{
    GetOrAddEntry(type).callback.AddListener(std::move(listener));
}

void EventTrigger::RemoveEntries(EventTriggerType type)
{
    // Null entries go too, whatever kind was asked for.
    std::erase_if(_triggers, [type](const std::shared_ptr<Entry>& e) { return !e || e->eventID == type; });
}

void EventTrigger::Run(EventTriggerType type, BaseEventData& data)
{
    // A callback may change the list; the entries of this moment run.
    auto entries = _triggers;
    // The copied pointers keep entries alive even if a callback clears the list, and entries added
    // meanwhile wait for the next event.
    for (auto& e : entries)
        if (e && e->eventID == type) e->callback.Invoke(data);
}

// Callbacks get the data as BaseEventData and must cast it to reach pointer fields.
void EventTrigger::OnPointerEnter(PointerEventData& d) { Run(EventTriggerType::PointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Run(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Run(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Run(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Run(EventTriggerType::PointerClick, d); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) { Run(EventTriggerType::InitializePotentialDrag, d); }
void EventTrigger::OnBeginDrag(PointerEventData& d) { Run(EventTriggerType::BeginDrag, d); }
void EventTrigger::OnDrag(PointerEventData& d) { Run(EventTriggerType::Drag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Run(EventTriggerType::EndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Run(EventTriggerType::Drop, d); }
void EventTrigger::OnScroll(PointerEventData& d) { Run(EventTriggerType::Scroll, d); }
void EventTrigger::OnUpdateSelected(BaseEventData& d) { Run(EventTriggerType::UpdateSelected, d); }
void EventTrigger::OnSelect(BaseEventData& d) { Run(EventTriggerType::Select, d); }
void EventTrigger::OnDeselect(BaseEventData& d) { Run(EventTriggerType::Deselect, d); }
void EventTrigger::OnMove(AxisEventData& d) { Run(EventTriggerType::Move, d); }
void EventTrigger::OnSubmit(BaseEventData& d) { Run(EventTriggerType::Submit, d); }
void EventTrigger::OnCancel(BaseEventData& d) { Run(EventTriggerType::Cancel, d); }

} // namespace engine
