/*
 * Rearranges the page blocks for the current screen by changing direction, alignment, padding and
 * sibling order. Each UpdateLayout asks the Adjuster base about device and orientation and writes
 * the result straight to the layout components, keeping no state of its own between calls. The
 * helpers skip a missing group, so a container may stay unwired.
 */
#include "apptoolkit/for_parents/pages/BlockAdjusters.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

using engine::TextAnchor;

template <class Group>
void AlignBlock(const engine::Ref<Group>& group, TextAnchor anchor)
{
    if (auto* g = group.Get()) g->SetChildAlignment(anchor);
}

// Reads the padding, lets the callback edit it and writes it back, so sides the callback does not
// touch keep their values.
template <class Group, class Change>
void PadBlock(Group* group, Change change)
{
    if (!group) return;
    auto padding = group->Padding();
    change(padding);
    group->SetPadding(padding);
}

// Acts on the layout group of the adjuster's own object; without one the direction stays as it is.
void SetBlockVertical(PelloMi::UIKit::Adjuster* adjuster, bool vertical)
{
    if (auto* group = adjuster->GetSceneObject()->GetComponent<PelloMi::UIKit::AdaptiveLayoutGroup>())
        group->SetIsVertical(vertical);
}

engine::VerticalLayoutGroup* BlockVerticalGroup(const engine::Ref<engine::SceneObject>& object)
{
    auto* o = object.Get();
    return o ? o->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
}

} // namespace

void CalloutAdjuster::UpdateLayout()
{
    // Only a portrait phone stacks; every other screen, a landscape phone included, takes the
    // second value of each pair below.
    const bool stacked = IsVerticalPhone();
    SetBlockVertical(this, stacked);
    AlignBlock(_rightContainer, stacked ? TextAnchor::MiddleCenter : TextAnchor::MiddleRight);
    // The zero matters as much as the 16: it removes the gap again when the block returns to side
    // by side.
    PadBlock(_rightContainer.Get(), [&](engine::RectOffset& p) { p.top = stacked ? 16 : 0; });
    AlignBlock(_leftContainer, stacked ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    AlignBlock(_leftHeading, stacked ? TextAnchor::UpperCenter : TextAnchor::UpperLeft);
    AlignBlock(_leftParagraph, stacked ? TextAnchor::UpperCenter : TextAnchor::UpperLeft);
}

void ColumnAdjuster::UpdateLayout()
{
    auto* own = GetSceneObject()->GetComponent<PelloMi::UIKit::AdaptiveLayoutGroup>();
    if (IsVerticalPhone()) {
        SetBlockVertical(this, true);
        PadBlock(own, [](engine::RectOffset& p) { p.bottom = 60; });
        // The same two objects serve both orders. If the right container is also the top one, this
        // pass moves it first and the landscape pass moves it last.
        if (auto* top = _topContainer.Get()) top->GetTransform()->SetAsFirstSibling();
        if (auto* bottom = _bottomContainer.Get()) bottom->GetTransform()->SetAsLastSibling();
        // Assigns the whole padding, where the other callbacks here change a single side.
        PadBlock(BlockVerticalGroup(_bottomContainer), [](engine::RectOffset& p) { p = {0, 0, 32, 0}; });
        return;
    }
    SetBlockVertical(this, false);
    PadBlock(own, [](engine::RectOffset& p) { p.bottom = 32; });
    if (auto* left = _leftContainer.Get()) left->GetTransform()->SetAsFirstSibling();
    if (auto* right = _rightContainer.Get()) right->GetTransform()->SetAsLastSibling();
    // When the portrait bottom container is also the right one, 21 units are kept on its left
    // side. Two unwired containers also compare equal, and PadBlock then gets null and does
    // nothing.
    if (_rightContainer.Get() == _bottomContainer.Get())
        PadBlock(BlockVerticalGroup(_rightContainer), [](engine::RectOffset& p) { p.left = 21; });
    else if (_leftContainer.Get() == _bottomContainer.Get())
        PadBlock(BlockVerticalGroup(_rightContainer), [](engine::RectOffset& p) { p.right = 21; });
}

void FooterAdjuster::UpdateLayout()
{
    const bool stacked = IsVerticalPhone();
    SetBlockVertical(this, stacked);
    AlignBlock(_rightContainer, stacked ? TextAnchor::MiddleCenter : TextAnchor::MiddleRight);
    // Stacked, the gap of 40 below this container parts it from the next one; side by side it goes
    // back to 0.
    PadBlock(_leftContainer.Get(), [&](engine::RectOffset& p) { p.bottom = stacked ? 40 : 0; });
    AlignBlock(_leftContainer, stacked ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
}

void CanvasAdjuster::UpdateLayout()
{
    auto* scaler = GetSceneObject()->GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    // The two settings use different tests: a landscape phone gets 0 with 1440 by 1080, other
    // landscape screens get 1 with 1440 by 1080, and portrait screens get 1 with 1080 by 1440.
    scaler->SetMatchWidthOrHeight(IsHorizontalPhone() ? 0.0f : 1.0f);
    scaler->SetReferenceResolution(IsHorizontal() ? engine::Vector2{1440, 1080} : engine::Vector2{1080, 1440});
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
