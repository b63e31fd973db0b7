#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// A drop shadow of the graphic on the same object: a copy of it in `effectColor`, offset by
// `effectDistance` in the graphic's local units, drawn beneath it while this component is
// enabled. With `useGraphicAlpha` the shadow's alpha is multiplied by the graphic's.
class Shadow : public UIBehaviour {
public:
    using ComponentKindOf = Shadow;
    static constexpr std::uint32_t kComponentKind = ComponentKinds::Shadow;
    Shadow() { AddKind(kComponentKind); }

    const char* TypeName() const override { return "Shadow"; }

    engine::Color EffectColor() const { return _effectColor; }
    void SetEffectColor(engine::Color color);
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance);
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    // Whether the shadow is drawn now (enabled, with a drawn graphic), and in which colour.
    bool IsDrawn() const;
    engine::Color DrawColor() const;

    template <class V>
    void Fields(V& v)
    {
        v("m_EffectColor", _effectColor)("m_EffectDistance", _effectDistance)("m_UseGraphicAlpha", _useGraphicAlpha);
    }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    Graphic* TargetGraphic() const;
    // The graphic redraws with its shadow.
    void Changed();
    engine::Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

} // namespace engine
