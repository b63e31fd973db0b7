/*
 * Sizes grid cells so that a fixed number of columns fills the parent's width. Both UpdateLayout
 * methods choose a column count and let GridCellWidth divide what padding and spacing leave over.
 * FlexibleGrid3in1Adjuster chooses by aspect ratio, uses the padding read in Start and takes the
 * cell height from its tallest child. Grid2in1Adjuster chooses by width, reads the padding again
 * at each layout and keeps the cell height.
 */
#include "apptoolkit/for_parents/pages/GridAdjusters.h"

#include "apptoolkit/screen/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

engine::LayoutGroup* GridParentGroup(engine::Transform* own)
{
    auto* parent = own->Parent();
    return parent ? parent->GetSceneObject()->GetComponent<engine::LayoutGroup>() : nullptr;
}

// There is one gap fewer than columns: 1000 available, 60 of padding and 20 of spacing give three
// columns (1000 - 60 - 40) / 3 = 300 each. The column count must be at least 1.
float GridCellWidth(float available, float paddings, float spacing, int columns)
{
    return (available - paddings - spacing * float(columns - 1)) / float(columns);
}

} // namespace

int FlexibleGrid3in1Adjuster::Columns()
{
    // Both limits are exclusive: a vertical screen at 2.6 gets one column, at 2.0 two, and at 1.5
    // three.
    const float aspect = VxToolkitUtilities::ScreenUtils::ScreenUtils::GetAspectRatio();
    if (IsVertical() && aspect > 2.5f) return 1;
    if (IsVertical() && aspect > 1.7f) return 2;
    return 3;
}

void FlexibleGrid3in1Adjuster::Start()
{
    if (auto* group = GridParentGroup(GetTransform())) _paddings = float(group->Padding().Horizontal());
}

void FlexibleGrid3in1Adjuster::UpdateLayout()
{
    auto* grid = GetSceneObject()->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    const int columns = Columns();
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    auto* parent = GetRectTransform()->ParentRectTransform();
    if (!parent) return;
    float tallest = 0;
    for (auto* child : GetTransform()->Children())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) tallest = std::max(tallest, rect->Size().y);
    grid->SetCellSize({GridCellWidth(parent->Size().x, _paddings, grid->Spacing().x, columns), tallest});
}

void Grid2in1Adjuster::UpdateLayout()
{
    auto* grid = GetSceneObject()->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    float available = 0;
    if (auto* parent = GetRectTransform()->ParentRectTransform()) {
        available = parent->Size().x;
        if (auto* group = GridParentGroup(GetTransform())) _paddings = float(group->Padding().Horizontal());
    } else {
        engine::Log::Warning("Grid2in1Adjuster: no parent to measure, the screen width is used");
        available = float(engine::Screen::Width());
    }
    // The whole width counts here, before padding and spacing come off: with an ideal of 600, a
    // width of 1199 gives one column and 1200 gives two.
    const int columns = available < 2 * _idealCellSize ? 1 : 2;
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetSpacing({grid->Spacing().x, 48});
    grid->SetCellSize({GridCellWidth(available, _paddings, grid->Spacing().x, columns), grid->CellSize().y});
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
