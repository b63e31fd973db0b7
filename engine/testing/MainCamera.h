#pragma once
// The main camera most test scenes need; tests that use it link engine_render.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

namespace engine::test {

// An orthographic camera tagged "MainCamera" at `position`, looking along +z and seeing
// `halfHeight` world units above and below its centre.
inline Camera* MakeMainCamera(Vector3 position, float halfHeight)
{
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition(position);
    Camera* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(halfHeight);
    return camera;
}

} // namespace engine::test
