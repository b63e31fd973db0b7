/*
 * Adapts layouts to device and orientation: adjusters collect size changes and update once in
 * LateUpdate, while the layout group and the inline image work on their own.
 */
#include "apptoolkit/ui_kit/Adjuster.h"

#include "apptoolkit/screen/ScreenUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PelloMi::UIKit {

using DeviceScreen = PelloMiUtils::VxToolkitUtilities::ScreenUtils::ScreenUtils;

// There is no third class: whatever is not a phone counts as a tablet.
bool Adjuster::IsTablet() { return !DeviceScreen::IsThisPhone(); }

// A square screen counts as horizontal.
bool Adjuster::IsHorizontal() { return engine::Screen::Width() >= engine::Screen::Height(); }

// Only sets a flag, so several changes in one frame cost a single UpdateLayout.
void Adjuster::OnRectTransformDimensionsChange()
{
    if (GetSceneObject()->ActiveInHierarchy()) _layoutPending = true;
}

void Adjuster::LateUpdate()
{
    if (!_layoutPending) return;
    // Cleared before the update, so a size change caused by UpdateLayout itself is kept for
    // another pass.
    _layoutPending = false;
    UpdateLayout();
}

void TextAdjuster::UpdateLayout()
{
    if (auto* text = _textField.Get()) text->SetAlignment(IsVerticalPhone() ? _alignment : _baseAlignment);
}

void AdaptiveLayoutGroup::SetIsVertical(bool vertical)
{
    // An unchanged value must not mark the layout dirty, which would ask for a needless rebuild.
    if (_isVertical == vertical) return;
    _isVertical = vertical;
    SetDirty();
}

void AdaptiveLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, _isVertical);
}
void AdaptiveLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, _isVertical); }
void AdaptiveLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, _isVertical); }
void AdaptiveLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, _isVertical); }

void InlineImage::Update()
{
    auto sprite = GetSprite();
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    // The width test also guards the division below.
    if (!sprite || !rect || sprite->GetRect().width <= 0) return;
    const float width = rect->GetRect().width;
    // A 200 by 100 sprite at width 300 gets the height 100 * 300 / 200 = 150.
    const engine::Vector2 size{width, sprite->GetRect().height * width / sprite->GetRect().width};
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
}

} // namespace PelloMi::UIKit
