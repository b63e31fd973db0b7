/*
 * Ties a rectangle's width to the layout system: a new target marks the rectangle for rebuild, and
 * the layout pass then calls SetLayoutHorizontal, which writes the width.
 */
#include "apptoolkit/update_app/HorizontalRectShrinker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi::UpdateApp::View {

float HorizontalRectShrinker::PreferredHorizontalSize() const
{
    auto* rect = GetRectTransform();
    return rect ? engine::LayoutUtility::GetPreferredWidth(rect) : 0.0f;
}

void HorizontalRectShrinker::SetTargetHorizontalSize(float size)
{
    // RectMaxSizeSetter passes a target every frame; without this check each of those calls would
    // ask for a rebuild.
    if (size == _targetHorizontalSize) return;
    _targetHorizontalSize = size;
    SetDirty();
}

void HorizontalRectShrinker::SetLayoutHorizontal()
{
    auto* rect = GetRectTransform();
    if (!rect || !IsActive()) return;
    // Our own width change must not ask for another rebuild.
    _settingWidth = true;
    // Only a negative target means the preferred width; a target of 0 really sets width 0.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    _targetHorizontalSize < 0 ? PreferredHorizontalSize() : _targetHorizontalSize);
    _settingWidth = false;
}

void HorizontalRectShrinker::SetDirty()
{
    if (_settingWidth || !GetSceneObject()) return;
    if (auto* rect = GetRectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace PelloMi::UpdateApp::View
