#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// A vector shape drawn in the rectangle: a fill in the graphic's colour and an outline of its
// own colour and width. Redraw() asks the renderer to build it again after changes made
// directly (tween callbacks call it on every step).
class Shape : public Graphic {
public:
    bool FillEnabled() const { return _fill; }
    void SetFillEnabled(bool value) { _fill = value; SetVerticesDirty(); }
    bool OutlineEnabled() const { return _outline; }
    void SetOutlineEnabled(bool value) { _outline = value; SetVerticesDirty(); }
    engine::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(engine::Color color) { _outlineColor = color; SetVerticesDirty(); }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width < 0 ? 0 : width; SetVerticesDirty(); }
    void Redraw() { SetVerticesDirty(); }

    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("_fill", _fill)("_outline", _outline)("_outlineColor", _outlineColor)("_outlineWidth", _outlineWidth);
    }

protected:
    bool _fill = true;
    bool _outline = false;
    engine::Color _outlineColor = engine::Color::Black();
    float _outlineWidth = 2;
};

} // namespace engine
