/*
 * Picks one of two horizontal positions for each rect by the camera's aspect ratio and keeps its
 * y. The limit is about 1.83, so 16:9 (1.78) is thin and 2:1 is wide.
 */
#include "GameContents/QuillonCompany_math_676e9004/Shelf.h"

#include "engine/render/Camera.h"

namespace GameContents::QuillonCompany_math_676e9004 {

void Shelf::Adjust()
{
    auto* camera = engine::Camera::Main();
    // Without a camera the ratio is 1.0, which selects the thin layout.
    const float aspect = camera ? camera->Aspect() : 1.0f;
    const bool wide = aspect > 11.0f / 6.0f;
    if (_myRt) _myRt->SetAnchoredPosition({wide ? _xForWide : _xForThin, _myRt->AnchoredPosition().y});
    if (_vlgRt) _vlgRt->SetAnchoredPosition({wide ? _vlgXForWide : _vlgXFromThin, _vlgRt->AnchoredPosition().y});
}

} // namespace GameContents::QuillonCompany_math_676e9004
