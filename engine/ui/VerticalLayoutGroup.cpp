/*
 * Runs the base class's shared layout code with its vertical flag set, passing axis 0 for the
 * horizontal passes and 1 for the vertical.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace engine
