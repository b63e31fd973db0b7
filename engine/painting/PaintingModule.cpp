/*
 * Registers the painting component classes with a registry, each under its own class name as a
 * string, the same text PaintableTexture returns from TypeName(); PaintStateManager is absent
 * because it holds only static functions and is not a component.
 */
#include "engine/painting/PaintingModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintMask.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterPainting(Registry& r)
{
    r.RegisterComponent<PaintableTexture>("PaintableTexture");
    r.RegisterComponent<Paintable>("Paintable");
    r.RegisterComponent<MaterialCloner>("MaterialCloner");
    r.RegisterComponent<PaintSphere>("PaintSphere");
    r.RegisterComponent<PaintDecal>("PaintDecal");
    r.RegisterComponent<PaintMask>("PaintMask");
    r.RegisterComponent<PaintScreenHit>("PaintScreenHit");
}

} // namespace engine
