/*
 * Keeps the folds of an accordion in step with their toggles. A toggle switched on reaches its
 * item's listener, which looks for the accordion that lists the item and calls Select. Select sets
 * the state of each item, and the item hands it on to its toggle and content.
 */
#include "engine/ui/Accordion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The accordion that lists the item: the nearest one up its parents, its own object included.
Accordion* OwnerOf(AccordionItem& item)
{
    // An accordion that does not list the item is passed over, so accordions can be nested.
    for (Transform* t = item.GetTransform(); t; t = t->Parent())
        if (auto* accordion = t->GetSceneObject()->GetComponent<Accordion>(); accordion && accordion->IndexOf(&item) >= 0)
            return accordion;
    return nullptr;
}

} // namespace

void AccordionItem::SetExpanded(bool expanded)
{
    _expanded = expanded;
    // Without notification, or the change would come back through OnToggleChanged and select
    // again.
    if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(expanded);
    if (auto* c = content.Get()) c->SetActive(expanded);
}

void AccordionItem::Listen()
{
    // Start and OnEnable both come here; this keeps the listener from being added twice.
    if (_listening.Get() == toggle.Get()) return;
    OnDisable();
    if (auto* t = toggle.Get()) {
        t->OnValueChanged().AddListener(this, &AccordionItem::OnToggleChanged);
        _listening = t;
    }
}

void AccordionItem::OnDisable()
{
    if (auto* t = _listening.Get()) t->OnValueChanged().RemoveListener(this, &AccordionItem::OnToggleChanged);
    _listening = nullptr;
}

void AccordionItem::OnToggleChanged(bool isOn)
{
    if (!isOn) {
        SetExpanded(false);
        return;
    }
    if (auto* accordion = OwnerOf(*this)) accordion->Select(accordion->IndexOf(this));
    else SetExpanded(true);
}

void Accordion::AddItem(AccordionItem* item) { _items.emplace_back(item); }

int Accordion::IndexOf(const AccordionItem* item) const
{
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].Get() == item) return int(i);
    return -1;
}

void Accordion::Select(int index)
{
    const bool inList = index >= 0 && index < int(_items.size());
    for (size_t i = 0; i < _items.size(); ++i)
        if (auto* item = _items[i].Get()) item->SetExpanded(inList && int(i) == index);
    // Stored before the event, so listeners already read the new index.
    _selected = inList ? index : -1;
    if (inList) _onItemSelected.Invoke(index);
}

} // namespace engine
