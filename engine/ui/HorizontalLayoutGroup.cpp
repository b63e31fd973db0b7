/*
 * Runs the shared row-or-column code with isVertical false, so children follow one another along
 * axis 0 and axis 1 is the one across.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

} // namespace engine
