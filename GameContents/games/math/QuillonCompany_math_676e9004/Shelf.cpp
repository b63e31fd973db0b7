/*
 * Moves the shelf and its slot group sideways to the wide or thin x, keeping each one's y and
 * skipping either that is not set.
 */
#include "GameContents/games/math/QuillonCompany_math_676e9004/Shelf.h"

#include "GameContents/kits/math_kit/counting/ShelfContainer.h"

namespace GameContents::QuillonCompany_math_676e9004 {

void Shelf::Adjust()
{
    const bool wide = MathKit::ShelfIsWide();
    if (_myRt) _myRt->SetAnchoredPosition({wide ? _xForWide : _xForThin, _myRt->AnchoredPosition().y});
    if (_vlgRt) _vlgRt->SetAnchoredPosition({wide ? _vlgXForWide : _vlgXFromThin, _vlgRt->AnchoredPosition().y});
}

} // namespace GameContents::QuillonCompany_math_676e9004
