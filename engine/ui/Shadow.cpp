/*
 * Ties a shadow to the Graphic on the same scene object: setters store a value and mark that
 * graphic's vertices dirty, and the draw queries combine the shadow's settings with the graphic's
 * state.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Shadow::TargetGraphic() const { return GetSceneObject() ? GetSceneObject()->GetComponent<Graphic>() : nullptr; }

void Shadow::Changed()
{
    if (Graphic* graphic = TargetGraphic()) graphic->SetVerticesDirty();
}

void Shadow::SetEffectColor(engine::Color color)
{
    _effectColor = color;
    Changed();
}

void Shadow::SetEffectDistance(Vector2 distance)
{
    _effectDistance = distance;
    Changed();
}

void Shadow::SetUseGraphicAlpha(bool value)
{
    _useGraphicAlpha = value;
    Changed();
}

bool Shadow::IsDrawn() const
{
    const Graphic* graphic = TargetGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsDrawn();
}

engine::Color Shadow::DrawColor() const
{
    engine::Color c = _effectColor;
    // A shadow alpha of 0.5 under a graphic drawn at alpha 0.5 gives 0.25.
    if (_useGraphicAlpha)
        if (const Graphic* graphic = TargetGraphic()) c.a *= graphic->DrawColor().a;
    return c;
}

} // namespace engine
