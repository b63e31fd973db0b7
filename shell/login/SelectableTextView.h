#pragma once
#include "shell/views/SelectableToggleView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Velmora::UI {

// A topic of the topics question: its text; a click switches it on or off.
class SelectableTextView : public SelectableToggleView<std::string> {
public:
    engine::Ref<engine::Text> _text;

    const char* TypeName() const override { return "SelectableTextView"; }
    template <class V>
    void Fields(V& v)
    {
        SelectableToggleView<std::string>::Fields(v);
        v("_text", _text);
    }

protected:
    void OnModelUpdated(std::string model) override
    {
        if (auto* text = _text.Get()) text->SetText(std::move(model));
    }
};

} // namespace Velmora::UI
