/*
 * Finds the widest preferred width and hands it to every shrinker. Preferred widths do not depend
 * on the targets set here: 80 and 120 give both 120.
 */
#include "apptoolkit/update_app/RectMaxSizeSetter.h"

#include "apptoolkit/update_app/HorizontalRectShrinker.h"

#include <algorithm>

namespace PelloMi::UpdateApp::View {

void RectMaxSizeSetter::LateUpdate()
{
    float widest = 0;
    for (const auto& shrinker : _buttonShrinkers)
        if (shrinker) widest = std::max(widest, shrinker->PreferredHorizontalSize());
    for (const auto& shrinker : _buttonShrinkers)
        if (shrinker) shrinker->SetTargetHorizontalSize(widest);
}

} // namespace PelloMi::UpdateApp::View
