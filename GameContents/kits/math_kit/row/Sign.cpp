/*
 * Zooms a clicked sign by the sign settings, falling back to the base class's number settings when
 * there are none.
 */
#include "GameContents/kits/math_kit/row/Sign.h"

#include "GameContents/kits/math_kit/core/Settings.h"

namespace GameContents::MathKit {

void Sign::ClickZoom(float& perc, float& seconds) const
{
    auto* settings = Settings::Inst();
    if (!settings || !settings->Sign) return RowPiece::ClickZoom(perc, seconds);
    perc = settings->Sign->ZoomMaxPerc();
    seconds = settings->Sign->ZoomMaxTime();
}

} // namespace GameContents::MathKit
