/*
 * Ties each of the renderer's component types to the name that scene documents use for it.
 * Changing a string here stops documents written with the old name from finding their component,
 * even if the class itself is unchanged.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRender(Registry& r)
{
    r.RegisterComponent<Camera>("Camera");
    r.RegisterComponent<SpriteRenderer>("SpriteRenderer");
    r.RegisterComponent<SpriteMask>("SpriteMask");
    r.RegisterComponent<LineRenderer>("LineRenderer");
    r.RegisterComponent<MeshFilter>("MeshFilter");
    r.RegisterComponent<MeshRenderer>("MeshRenderer");
}

} // namespace engine
