/*
 * Measures world units per pixel between two neighbouring screen points at depth zero, or gives 1
 * without a camera.
 */
#include "GameContents/kits/toolkit/utilities/CameraExtension.h"

#include "engine/render/Camera.h"

namespace GameContents::Toolkit {

float CameraExtension::UnitsPerPixel(const engine::Camera* cam)
{
    if (!cam) return 1.0f;
    return engine::Vector3::Distance(cam->ScreenToWorldPoint({0, 0, 0}), cam->ScreenToWorldPoint({1, 0, 0}));
}

} // namespace GameContents::Toolkit
