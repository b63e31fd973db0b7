/*
 * Takes a snapshot of the layout of interface rectangles and writes it back on request. Two
 * parallel vectors hold it: entry i of the properties belongs to entry i of the references, so
 * both must keep the same order. Without an earlier save that found rectangles, a revert returns
 * at once.
 */
#include "apptoolkit/native_store/RectsPositionSaver.h"

#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi::RectSaver {

engine::Task<> RectsPositionSaver::SaveProperties()
{
    _rectTransforms.clear();
    for (auto* rect : engine::SceneObject::FindObjectsOfType<engine::RectTransform>()) _rectTransforms.emplace_back(rect);
    std::vector<RectProperty> properties;
    properties.reserve(_rectTransforms.size());
    for (const auto& rect : _rectTransforms) {
        const engine::Vector3 position3D = rect->AnchoredPosition3D();
        properties.push_back({rect->Pivot(), rect->AnchoredPosition(), rect->AnchorMax(), rect->AnchorMin(),
                              rect->OffsetMax(), rect->OffsetMin(), rect->SizeDelta(), {position3D.x, position3D.y}});
    }
    _canvasProperties = std::move(properties);
    // The snapshot is already complete here; the two frames only delay whoever awaits the save.
    co_await engine::Tasks::DelayFrame(2);
}

engine::Task<> RectsPositionSaver::RevertRects()
{
    if (_rectTransforms.empty()) co_return;
    co_await engine::Tasks::DelayFrame(2);
    for (size_t i = 0; i < _rectTransforms.size() && i < _canvasProperties.size(); ++i) {
        engine::RectTransform* rect = _rectTransforms[i].Get();
        // Skipping without removing the entry keeps the index in step with the saved properties.
        if (!rect) continue; // destroyed since the save
        const RectProperty& saved = _canvasProperties[i];
        rect->SetPivot(saved.pivot);
        rect->SetAnchoredPosition(saved.anchoredPosition);
        rect->SetAnchorMax(saved.anchorMax);
        rect->SetAnchorMin(saved.anchorMin);
        rect->SetOffsetMax(saved.offsetMax);
        rect->SetOffsetMin(saved.offsetMin);
        rect->SetSizeDelta(saved.sizeDelta);
        // Depth was not saved, so z is written as 0: a rectangle saved at (10, 20, 5) returns to
        // (10, 20, 0).
        rect->SetAnchoredPosition3D({saved.anchoredPosition3D.x, saved.anchoredPosition3D.y, 0});
    }
    engine::Canvas::ForceUpdateCanvases();
}

} // namespace PelloMi::RectSaver
