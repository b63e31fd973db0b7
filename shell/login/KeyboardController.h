#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace engine {
class InputField;
class RectTransform;
} // namespace engine

namespace Velmora::UI {
class SourceRectSizer;
}

namespace Velmora::Login {

// Sits behind the fields: a tap (or, when forced, a drag) beside them ends editing, which
// hides the on-screen keyboard; and it makes the sized content take the size of the page shown.
class KeyboardController : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IDragHandler,
                           public engine::IPointerClickHandler {
public:
    engine::Ref<UI::SourceRectSizer> _contentSizeFitter;
    std::vector<engine::Ref<engine::InputField>> _inputFields;
    bool _forceUpdateAllInput = false;

    void UpdateContent(engine::RectTransform* page);
    bool IsDragging() const { return _isDrag; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "KeyboardController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_contentSizeFitter", _contentSizeFitter)("_inputFields", _inputFields)("_forceUpdateAllInput",
                                                                                 _forceUpdateAllInput);
    }

protected:
    void Start() override { SetSwitches(); }

private:
    void SetSwitches();
    void EndEditingAll();

    bool _isDrag = false;
};

} // namespace Velmora::Login
