/*
 * Keeps an item's state, its highlight objects and its listeners in step. A click goes from the
 * button through Clicked to OnClicked, where the derived class decides whether to call SetOn,
 * which updates the highlights and raises the events.
 */
#pragma once
#include "shell/views/ViewBase.h"

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Velmora::UI {

// A list item with an on/off state driven by its button, highlight objects shown while it is
// on, and selection events. Which items may be on together is the owning screen's choice.
template <class T>
class SelectableItemView : public ViewBase<T> {
public:
    // Writing this directly skips the highlights and events; after Awake, change it through SetOn.
    bool IsOn = false;
    engine::Ref<engine::Button> _button;
    std::vector<engine::Ref<engine::SceneObject>> _selectedObjects;

    engine::EventAccessor<SelectableItemView*, bool> SelectUpdated()
    {
        return engine::EventAccessor<SelectableItemView*, bool>(_selectUpdated);
    }
    engine::EventAccessor<SelectableItemView*> Selected() { return engine::EventAccessor<SelectableItemView*>(_selected); }
    engine::EventAccessor<SelectableItemView*> Unselected()
    {
        return engine::EventAccessor<SelectableItemView*>(_unselected);
    }

    void SetOn(bool isOn)
    {
        // Setting the current state again raises nothing, so listeners hear of changes only.
        if (isOn == IsOn) return;
        IsOn = isOn;
        if (IsOn) {
            OnSelected();
            _selected.Raise(this);
        } else {
            OnUnselected();
            _unselected.Raise(this);
        }
        // Raised last, after the highlights have changed and Selected or Unselected has been
        // raised.
        _selectUpdated.Raise(this, IsOn);
    }

    template <class V>
    void Fields(V& v)
    {
        v("IsOn", IsOn)("_button", _button)("_selectedObjects", _selectedObjects);
    }

protected:
    // An override replaces the highlight switching, so it must call this version to keep it.
    virtual void OnSelected()
    {
        for (auto& object : _selectedObjects)
            if (auto* obj = object.Get()) obj->SetActive(true);
    }
    virtual void OnUnselected()
    {
        for (auto& object : _selectedObjects)
            if (auto* obj = object.Get()) obj->SetActive(false);
    }
    virtual void OnClicked() = 0;

    void Awake() override
    {
        // Without a button the item ignores clicks, but SetOn still works.
        if (auto* button = _button.Get()) button->OnClick().AddListener(this, &SelectableItemView::Clicked);
        // The preset state shows without raising anything.
        if (IsOn) OnSelected();
        else OnUnselected();
    }

private:
    void Clicked() { OnClicked(); }

    engine::Event<SelectableItemView*, bool> _selectUpdated;
    engine::Event<SelectableItemView*> _selected;
    engine::Event<SelectableItemView*> _unselected;
};

} // namespace Velmora::UI
