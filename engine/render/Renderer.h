#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Bounds.h"
#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class SpriteMask;
class Texture;

// One camera's drawing pass over a target: the rasterizer, the projection from world to
// target pixels and the sprite-mask stencil.
class DrawContext {
public:
    DrawContext(Rasterizer& raster, const Camera* camera, RectInt viewport);

    Rasterizer& Raster() { return _raster; }
    const Camera* GetCamera() const { return _camera; }
    // The camera's part of the target; drawing is clipped to it.
    RectInt Viewport() const { return _viewport; }
    Vector2 WorldToPixel(Vector3 world) const;
    // Pixels covered by the active sprite masks that clip drawing order `sortingOrder` read 1
    // (built on first use in a pass, once for each set of masks).
    uint8_t* SpriteMaskStencil(int sortingOrder);
    // A raster state with the viewport clip.
    RasterState BaseState() const;

private:
    Rasterizer& _raster;
    const Camera* _camera;
    RectInt _viewport;
    std::map<std::vector<SpriteMask*>, std::vector<uint8_t>> _maskStencils;
};

// Base of everything the renderer draws in the world: sorting layer and order, a shared
// material or the renderer's own copy of it, and the world bounds. Drawn in sorting order,
// then by distance from the camera (farther first), then by creation.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& name);
    // Unknown layer names draw on the default layer.
    int SortingLayerID() const;
    // The layer's place in the draw order.
    int SortingLayerValue() const;
    void SetSortingLayerID(int id);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The material shared with other renderers.
    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first use (changes touch no other
    // renderer).
    Material* GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    virtual Bounds GetBounds() const = 0;
    // Draws into one camera's pass.
    virtual void Draw(DrawContext& context) = 0;
    // Whether it was drawn by a camera in the last rendered frame.
    bool IsVisible() const { return _visible; }

    template <class V>
    void Fields(V& v)
    {
        v("_sortingLayerName", _sortingLayerName)("_sortingOrder", _sortingOrder)("_material", _sharedMaterial);
    }

protected:
    const Material* EffectiveMaterial() const { return _sharedMaterial.get(); }
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;

private:
    friend class SoftwareRenderer;
    bool _visible = false;
};

} // namespace engine
