/*
 * Binds each painting component type to a string name in the registry passed in, and keeps no
 * state of its own. The names are literals, separate from the C++ identifiers, so renaming a class
 * leaves its registered name as it was.
 */
#include "engine/render/painting/PaintingModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/render/painting/PaintBrush.h"
#include "engine/render/painting/PaintMask.h"
#include "engine/render/painting/PaintScreenHit.h"
#include "engine/render/painting/Paintable.h"
#include "engine/render/painting/PaintableTexture.h"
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
