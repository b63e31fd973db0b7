/*
 * Moves the item strip between its marker points and makes items at its places. The slides and the
 * width go through RectTransform(), which finds the rect form of `_panel` on first use; a missing
 * reference turns a move into a no-op or an empty tween.
 */
#include "GameContents/kits/drag_place_kit/RightPanel.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::DragPlaceKit {

engine::RectTransform* RightPanel::RectTransform()
{
    // A panel that is no rect is not remembered as such: the cast is tried again at each call and
    // null is returned.
    if (!_rectTransform && _panel)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(_panel.Get())) _rectTransform = rect;
    return _rectTransform.Get();
}

void RightPanel::AppearPosition()
{
    if (_panel && _appearPanelPosition) _panel->SetPosition(_appearPanelPosition->Position());
}

engine::Tween RightPanel::MoveTo(const engine::Ref<engine::Transform>& anchor, float duration)
{
    auto* rect = RectTransform();
    // An empty tween tells the caller there is nothing to move; RoundGameBase tests IsActive
    // before joining it.
    if (!rect || !anchor) return {};
    return engine::DOMove(rect, anchor->Position(), duration, false);
}

engine::Tween RightPanel::DoMoveShowPosition(float duration) { return MoveTo(_showPanelPosition, duration); }

engine::Tween RightPanel::DoMoveHidePosition(float duration) { return MoveTo(_hidePanelPosition, duration); }

engine::SceneObject* RightPanel::InstantiateItem(const std::shared_ptr<engine::Prefab>& blueprint, int positionIndex)
{
    // Checked before anything is made, so a refused place leaves no stray copy. With three places,
    // 0 to 2 pass if their references are set.
    if (positionIndex < 0 || positionIndex >= int(_itemPositions.size()) || !_itemPositions[std::size_t(positionIndex)]) {
        engine::Log::Error("RightPanel: no item place " + std::to_string(positionIndex) + "; the item is left out");
        return nullptr;
    }
    auto* made = blueprint ? blueprint->Instantiate(_itemsParent.Get()) : nullptr;
    if (made) made->GetTransform()->SetPosition(_itemPositions[std::size_t(positionIndex)]->Position());
    return made;
}

void RightPanel::SetWidth(int value)
{
    if (auto* rect = RectTransform()) rect->SetSizeDelta({float(value), rect->SizeDelta().y});
}

void RightPanel::EnableLayoutGroup(bool enable)
{
    if (auto* group = _layoutGroup.Get()) group->SetEnabled(enable);
    if (auto* fitter = _sizeFitter.Get()) fitter->SetEnabled(enable);
}

} // namespace GameContents::DragPlaceKit
