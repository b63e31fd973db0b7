#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that reports clicks (a press and release on it, or submit while selected). A
// button that is not interactable, or not active, ignores both.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("_onClick", _onClick);
    }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    UIEvent<> _onClick;
};

} // namespace engine
