#pragma once
#include "engine/core/Behaviour.h"

namespace KernUtils {

// Keeps an interface rectangle's aspect while one side is set: a width (or else a height) other
// than 0 sizes the rectangle to it, the other side following the size it had at start.
class RelativeStreching : public engine::Behaviour {
public:
    float width = 0;
    float height = 0;
    float initWidth = 0;
    float initHeight = 0;

    const char* TypeName() const override { return "RelativeStreching"; }
    template <class V> void Fields(V& v) { v("width", width)("height", height); }

protected:
    void Start() override;
    void Update() override;
};

} // namespace KernUtils
