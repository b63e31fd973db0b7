/*
 * Chooses a shelf's x by camera aspect: 16:9 (about 1.78) is thin, 2:1 is wide, and no camera
 * counts as thin.
 */
#include "GameContents/kits/math_kit/counting/ShelfContainer.h"

#include "engine/render/Camera.h"

namespace GameContents::MathKit {

bool ShelfIsWide()
{
    auto* camera = engine::Camera::Main();
    return camera && camera->Aspect() > 11.0f / 6.0f;
}

void ShelfContainer::Adjust()
{
    if (_myRt) _myRt->SetAnchoredPosition({ShelfIsWide() ? _xForWide : _xForThin, _myRt->AnchoredPosition().y});
}

} // namespace GameContents::MathKit
