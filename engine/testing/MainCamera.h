#pragma once
// The main camera most test scenes need; tests that use it link engine_render.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

namespace engine::test {

// An orthographic camera tagged "MainCamera" at `position`, looking along +z and seeing
// `halfHeight` world units above and below its centre.
inline Camera* MakeMainCamera(Vector3 position, float halfHeight)
{
    SceneObject* obj = SceneObject::Create("Main Camera");
    obj->SetTag("MainCamera");
    obj->GetTransform()->SetPosition(position);
    Camera* camera = obj->AddComponent<Camera>();
    camera->SetOrthographicSize(halfHeight);
    return camera;
}

} // namespace engine::test
