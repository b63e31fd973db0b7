#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Material;
class RectTransform;

// A visible interface element: a colour, an optional material, and whether pointer hits stop
// at it. Buttons tint it through a separate cross-fade colour, so Color() stays what game code
// and tweens set. The renderer draws graphics by their kind (Image, RawImage, Text, shapes).
class Graphic : public UIBehaviour {
public:
    using ComponentKindOf = Graphic;
    static constexpr std::uint32_t kComponentKind = ComponentKinds::Graphic;
    Graphic();
    ~Graphic() override;

    engine::Color Color() const { return _color; }
    virtual void SetColor(engine::Color color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Shrinks (positive) or grows (negative) the hit area: left, bottom, right, top.
    Vector4 RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(Vector4 padding) { _raycastPadding = padding; }
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material);
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool value);

    // The tint of transitions and cross fades, multiplied into the drawn colour.
    engine::Color CrossFadeTint() const { return _tint; }
    void SetCrossFadeTint(engine::Color tint);
    // Fades the tint to `target` (its colour, alpha or both) over `duration` seconds.
    void CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    Canvas* GetCanvas() const;
    Component* EventCamera() const;
    // Whether a hit at the screen point stands: the masks and canvas groups above allow it.
    virtual bool Raycast(Vector2 screenPoint, const Component* eventCamera) const;
    virtual void SetNativeSize() {}

    // Changes the renderer should notice; Version() grows with each.
    void SetAllDirty();
    void SetVerticesDirty() { ++_version; }
    void SetMaterialDirty() { ++_version; }
    void SetLayoutDirty();
    std::uint64_t Version() const { return _version; }

    // For drawing: shown at all, the colour with tint and group alpha, and the screen
    // rectangle the masks above clip it to (false when nothing clips it).
    bool IsDrawn() const;
    float InheritedAlpha() const;
    engine::Color DrawColor() const;
    // Kept while no parent, mask, active flag or enabled switch changes (and, for the
    // rectangle, no transform moves).
    bool GetClipRect(engine::Rect& screenRect) const;
    // The same found afresh by walking every ancestor (what the kept answer must equal).
    bool FindClipRect(engine::Rect& screenRect) const;

    template <class V>
    void Fields(V& v)
    {
        v("_color", _color)("_raycastTarget", _raycastTarget)("_raycastPadding", _raycastPadding)("_maskable", _maskable);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

    engine::Color _color = engine::Color::White();
    bool _raycastTarget = true;
    Vector4 _raycastPadding;
    std::shared_ptr<engine::Material> _material;
    bool _maskable = true;
    engine::Color _tint = engine::Color::White();
    std::uint64_t _version = 1;

private:
    // A mask above that clips this graphic, with its padding's side (a rect mask's) or not.
    struct Clipper {
        const RectTransform* rect;
        const Component* mask;
        bool padded;
    };
    void FindClippers(std::vector<Clipper>& out) const;
    // The canvas and the canvas groups above, found again when the structure changed.
    void FindAncestors() const;
    mutable Canvas* _canvas = nullptr;
    mutable std::vector<const CanvasGroup*> _groups;
    mutable std::uint64_t _ancestorsVersion = 0;
    bool ClipOf(const std::vector<Clipper>& clippers, const Component* camera, engine::Rect& out) const;
    mutable std::vector<Clipper> _clippers;
    mutable const Component* _clipCamera = nullptr;
    mutable std::uint64_t _clippersVersion = 0, _clipGeometry = 0;
    mutable bool _clipped = false;
    mutable engine::Rect _clip;
};

} // namespace engine
