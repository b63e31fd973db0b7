#include "apptoolkit/for_parents/pages/TwoOneColumnsAdjuster.h"

#include "apptoolkit/uikit/SwipeableGallery.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

using Gallery = VxToolkitUtilities::AppUtils::Kern::SwipeableGallery;

std::vector<engine::SceneObject*> ColumnChildren(engine::SceneObject* object)
{
    std::vector<engine::SceneObject*> children;
    if (object)
        for (auto* child : object->GetTransform()->Children()) children.push_back(child->GetSceneObject());
    return children;
}

// The gallery at child 0 of child 0 of an image block.
engine::SceneObject* ColumnGalleryObject(engine::SceneObject* block)
{
    auto* t = block->GetTransform();
    if (t->ChildCount() == 0 || t->GetChild(0)->ChildCount() == 0) return nullptr;
    return t->GetChild(0)->GetChild(0)->GetSceneObject();
}

std::vector<engine::SceneObject*> ColumnImageBlocks(engine::SceneObject* left, engine::SceneObject* right)
{
    std::vector<engine::SceneObject*> blocks;
    for (auto* column : {left, right})
        for (auto* child : ColumnChildren(column))
            if (child->Name().find("ImageBlock") != std::string::npos) blocks.push_back(child);
    return blocks;
}

void SetBlockPadding(engine::SceneObject* block, int top, int bottom, bool setTop)
{
    auto* group = block->GetComponent<engine::VerticalLayoutGroup>();
    if (!group) return;
    auto padding = group->Padding();
    if (setTop) padding.top = top;
    padding.bottom = bottom;
    group->SetPadding(padding);
}

void SetBlockPreferredHeight(engine::SceneObject* block, float height)
{
    auto* element = block->GetComponent<engine::LayoutElement>();
    if (!element) element = block->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(height);
}

} // namespace

void TwoOneColumnsAdjuster::UpdateLayout()
{
    auto* left = _leftContainer.Get();
    auto* right = _rightContainer.Get();
    if (!left || !right) return;
    auto* parent = GetTransform()->Parent();
    auto* grandparent = parent ? dynamic_cast<engine::RectTransform*>(parent->Parent()) : nullptr;
    float available = 0;
    if (grandparent) {
        available = grandparent->Size().x;
    } else {
        engine::Log::Warning("TwoOneColumnsAdjuster: no grandparent to measure, the screen width is used");
        available = float(engine::Screen::Width());
    }
    ResetGalleries();
    if (GetRectTransform()->Size().x < _switchThreshold || available < _switchThreshold) {
        right->SetActive(false);
        if (right->GetTransform()->ChildCount() > 0) Merge(left, right);
        return;
    }
    right->SetActive(true);
    if (right->GetTransform()->ChildCount() > 0) ClampGalleries();
    else Split(left, right);
}

void TwoOneColumnsAdjuster::ResetGalleries()
{
    for (auto* block : ColumnImageBlocks(_leftContainer.Get(), _rightContainer.Get()))
        if (auto* object = ColumnGalleryObject(block))
            if (auto* gallery = object->GetComponent<Gallery>()) gallery->ResetSize();
}

void TwoOneColumnsAdjuster::Merge(engine::SceneObject* left, engine::SceneObject* right)
{
    // Left held 0, 3, 4, 7, 8 ... and right 1, 2, 5, 6 ...: the k-th moved block goes back to
    // 2k + 1 (k even) or 2k (k odd).
    auto moved = ColumnChildren(right);
    for (size_t k = 0; k < moved.size(); ++k) {
        moved[k]->GetTransform()->SetParent(left->GetTransform(), false);
        moved[k]->GetTransform()->SetSiblingIndex(int(k % 2 == 0 ? 2 * k + 1 : 2 * k));
    }
    auto blocks = ColumnChildren(left);
    for (size_t i = 0; i < blocks.size(); ++i) {
        SetBlockPadding(blocks[i], 0, 0, false);
        if (i % 2 == 1) {
            SetBlockPadding(blocks[i], 32, 53, true);
            SetBlockPreferredHeight(blocks[i], -1);
        }
    }
}

void TwoOneColumnsAdjuster::Split(engine::SceneObject* left, engine::SceneObject* right)
{
    auto blocks = ColumnChildren(left);
    for (int i = int(blocks.size()) - 1; i >= 0; --i) {
        SetBlockPadding(blocks[i], 0, 48, true);
        SetBlockPreferredHeight(blocks[i], 448);
        if (i % 4 == 1 || i % 4 == 2) {
            blocks[i]->GetTransform()->SetParent(right->GetTransform(), false);
            blocks[i]->GetTransform()->SetAsFirstSibling();
        }
    }
}

void TwoOneColumnsAdjuster::ClampGalleries()
{
    for (auto* block : ColumnImageBlocks(_leftContainer.Get(), _rightContainer.Get())) {
        auto* object = ColumnGalleryObject(block);
        auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
        auto* parent = rect ? rect->ParentRectTransform() : nullptr;
        if (!rect || !parent || rect->Size().x <= parent->Size().x) continue;
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, parent->Size().x);
    }
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
