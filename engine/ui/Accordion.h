#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace engine {

class Accordion;
class SceneObject;
class Toggle;

// One fold of an accordion: a header toggle and the content it opens.
class AccordionItem : public Behaviour {
public:
    Ref<Toggle> toggle;
    Ref<SceneObject> content; // shown while the item is open

    bool IsExpanded() const { return _expanded; }
    // Opens or closes the item without raising its accordion's selection.
    void SetExpanded(bool expanded);

    const char* TypeName() const override { return "AccordionItem"; }
    template <class V>
    void Fields(V& v)
    {
        v("toggle", toggle)("content", content);
    }

protected:
    void Start() override { Listen(); }
    void OnEnable() override { Listen(); }
    void OnDisable() override;

private:
    // Follows the toggle set now (code may set it after the item was enabled).
    void Listen();
    void OnToggleChanged(bool isOn);
    bool _expanded = false;
    Ref<Toggle> _listening;
};

// A list of folds of which one at most is open: switching an item's toggle on opens it, closes the
// others and raises the selection with the item's index.
class Accordion : public Behaviour {
public:
    const std::vector<Ref<AccordionItem>>& Items() const { return _items; }
    void AddItem(AccordionItem* item);
    // The open item's index, -1 when none is open.
    int SelectedIndex() const { return _selected; }
    // Opens the item at `index` and closes the others, then raises the selection; an index
    // outside the list closes every item and raises nothing.
    void Select(int index);
    // The index of `item` in the list, -1 when it is not one of them.
    int IndexOf(const AccordionItem* item) const;
    UIEvent<int>& OnItemSelected() { return _onItemSelected; }

    const char* TypeName() const override { return "Accordion"; }
    template <class V>
    void Fields(V& v)
    {
        v("_items", _items)("_onItemSelected", _onItemSelected);
    }

private:
    std::vector<Ref<AccordionItem>> _items;
    int _selected = -1;
    UIEvent<int> _onItemSelected;
};

} // namespace engine
