/*
 * Holds what drawable components share: their entry in the render world, sorting layer and
 * material, plus the context of one camera's pass. Renderers enter the world on construction and
 * leave it on destruction, and each change raises the revision.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/core/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/SceneObject.h"

namespace engine {

DrawContext::DrawContext(Rasterizer& raster, const Camera* camera, RectInt viewport)
    : _raster(raster), _camera(camera), _viewport(viewport)
{
}

Vector2 DrawContext::WorldToPixel(Vector3 world) const
{
    // Without a camera, world x and y are taken directly as target pixels.
    if (!_camera) return {world.x, world.y};
    Vector3 s = _camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

RasterState DrawContext::BaseState() const
{
    RasterState s;
    s.hasClip = true;
    s.clip = _viewport;
    return s;
}

uint8_t* DrawContext::SpriteMaskStencil(int sortingOrder)
{
    std::vector<SpriteMask*> clipping;
    for (SpriteMask* mask : RenderWorld::Get().masks) {
        if (!mask->IsActiveAndEnabled() || mask->IsDestroying() || !mask->Clips(sortingOrder)) continue;
        // A camera skips masks on layers it does not show: layer 3 is tested with bit 8.
        if (_camera && !(_camera->CullingMask() & (1 << mask->GetSceneObject()->Layer()))) continue;
        clipping.push_back(mask);
    }
    // The list follows the world's order, so equal sets of masks give equal keys. Map entries do
    // not move, so pointers returned earlier stay valid as more stencils are added.
    auto [at, made] = _maskStencils.try_emplace(clipping);
    std::vector<uint8_t>& stencil = at->second;
    if (made) {
        stencil.assign(size_t(_raster.Width()) * size_t(_raster.Height()), 0);
        for (SpriteMask* mask : clipping) mask->DrawInto(*this, stencil.data());
    }
    return stencil.data();
}

Renderer::Renderer()
{
    RenderWorld& w = RenderWorld::Get();
    RenderWorld::Add(w.renderers, this);
    ++w.revision;
}

Renderer::~Renderer()
{
    // The engine may already be gone, and its world with it.
    if (!Engine::HasCurrent()) return;
    RenderWorld& w = RenderWorld::Get();
    RenderWorld::Remove(w.renderers, this);
    ++w.revision;
}

void Renderer::SetSortingLayerName(const std::string& name)
{
    _sortingLayerName = name.empty() ? "Default" : name;
}

int Renderer::SortingLayerID() const { return SortingLayer::NameToID(_sortingLayerName); }
int Renderer::SortingLayerValue() const { return SortingLayer::GetLayerValueFromName(_sortingLayerName); }

void Renderer::SetSortingLayerID(int id)
{
    std::string name = SortingLayer::IDToName(id);
    _sortingLayerName = name.empty() ? "Default" : name;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    _sharedMaterial = std::move(material);
    // The next GetMaterial must copy again, or it would change a material others use.
    _ownsMaterial = false;
}

Material* Renderer::GetMaterial()
{
    if (!_ownsMaterial) {
        _sharedMaterial = _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return _sharedMaterial.get();
}

} // namespace engine
