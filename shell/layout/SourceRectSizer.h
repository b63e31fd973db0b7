#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::UI {

// Gives its own rect the size of a source rect, so content laid out in it follows the page in
// front.
class SourceRectSizer : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> source;

    void SetSource(engine::RectTransform* rect) { source = rect; }
    // Takes the source's size now.
    void Rebuild();

    const char* TypeName() const override { return "SourceRectSizer"; }
    template <class V>
    void Fields(V& v)
    {
        v("source", source);
    }

protected:
    void LateUpdate() override { Rebuild(); }
};

} // namespace Velmora::UI
