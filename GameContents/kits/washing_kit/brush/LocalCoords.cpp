/*
 * Tracks the pointer each frame in the space of one image, leaving its last values in place when
 * there is no main camera or image rectangle.
 */
#include "GameContents/kits/washing_kit/brush/LocalCoords.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::WashingKit {

void LocalCoords::Start()
{
    auto* rt = _myImage ? dynamic_cast<engine::RectTransform*>(_myImage->GetTransform()) : nullptr;
    if (rt) size = {rt->GetRect().width, rt->GetRect().height};
}

void LocalCoords::Update()
{
    auto* camera = engine::Camera::Main();
    auto* rt = _myImage ? dynamic_cast<engine::RectTransform*>(_myImage->GetTransform()) : nullptr;
    if (!camera || !rt) return;
    auto world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    auto local = rt->InverseTransformPoint({world.x, world.y, 0});
    localCoords = {local.x, local.y};
    auto rect = rt->GetRect();
    // With a left edge at -100 and a central pivot, local x -100 gives 0, 0 gives 0.5 and 100
    // gives 1.
    normalizedCoords = {(1 - local.x / rect.x) * 0.5f, (1 - local.y / rect.y) * 0.5f};
}

} // namespace GameContents::WashingKit
