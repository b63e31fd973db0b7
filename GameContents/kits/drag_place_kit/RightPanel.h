#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <memory>
#include <vector>

namespace engine {
class Prefab;
class RectTransform;
class SceneObject;
} // namespace engine

namespace GameContents::DragPlaceKit {

// The side strip that holds a round's items before they are dragged onto the scene. It keeps no
// game state: its game parks it, slides it in and out and has it make the items at its places.
// In its laid-out form (the size games) it has no places: a layout group and a size fitter
// place the items once, and its game switches them off so no cell moves afterwards.
class RightPanel : public engine::Behaviour {
public:
    static constexpr float AppearDuration = 0.5f;

    engine::Ref<engine::Transform> _appearPanelPosition, _showPanelPosition, _hidePanelPosition;
    engine::Ref<engine::Transform> _panel, _itemsParent;
    std::vector<engine::Ref<engine::Transform>> _itemPositions;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    engine::Ref<engine::ContentSizeFitter> _sizeFitter;

    template <class V>
    void Fields(V& v)
    {
        v("_appearPanelPosition", _appearPanelPosition)("_showPanelPosition", _showPanelPosition)(
            "_hidePanelPosition", _hidePanelPosition)("_panel", _panel)("_itemsParent", _itemsParent)(
            "_itemPositions", _itemPositions)("_layoutGroup", _layoutGroup)("_sizeFitter", _sizeFitter);
    }

    // `_panel` as a rect, cached once it is one.
    engine::RectTransform* RectTransform();
    // At once to the waiting point.
    void AppearPosition();
    // Tweens towards the point's world position as it stands now, for the caller's sequence.
    engine::Tween DoMoveShowPosition(float duration);
    engine::Tween DoMoveHidePosition(float duration);
    // A copy of `blueprint` under the items' parent at the world position of place
    // `positionIndex`; the caller initialises it. None (logged) for a place the panel lacks.
    engine::SceneObject* InstantiateItem(const std::shared_ptr<engine::Prefab>& blueprint, int positionIndex);

    engine::Transform* ItemsParent() const { return _itemsParent.Get(); }
    // The panel's width; its height stays.
    void SetWidth(int value);
    // The layout group and the size fitter together.
    void EnableLayoutGroup(bool enable);

private:
    engine::Tween MoveTo(const engine::Ref<engine::Transform>& anchor, float duration);

    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace GameContents::DragPlaceKit
