#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace GameContents::Plumtide_coloring_b44f1ed6 {

class DefaultGameController;
class ScrollContent;
class UIColorButton;

// The endless strip of colour buttons: follows drags and wheel turns, recycles items from one end
// to the other, glides a chosen colour level with itself and, vertically, chooses the colour a
// drag brings there.
class InfiniteScroll : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IScrollHandler {
public:
    engine::Ref<ScrollContent> scrollContent;
    engine::Ref<engine::SceneObject> _uiColorButtonBlueprint;
    float outOfBoundsThreshold = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector2 lastDragPosition;
    bool positiveDrag = false;
    engine::Ref<DefaultGameController> gameController;
    engine::RoutineHandle cotask;

    template <class V>
    void Fields(V& v)
    {
        v("scrollContent", scrollContent)("_uiColorButtonBlueprint", _uiColorButtonBlueprint)(
            "outOfBoundsThreshold", outOfBoundsThreshold);
    }

    ScrollContent* GetScrollContent() const { return scrollContent.Get(); }
    void Show();
    void OnViewScroll();
    void OnAutoScroll(UIColorButton* button);
    bool ReachedThreshold(engine::Transform* item) const;
    void OnMowe();
    void HandleHorizontalScroll();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

    // A glide moves the content by at most this many pixels a frame.
    static float GlideStep();

private:
    engine::Routine HandleVerticalScroll();
    engine::Routine GlideAndChoose(engine::Ref<UIColorButton> button);
    engine::Routine GlideTo(engine::Ref<UIColorButton> button);
    void Rebalance(UIColorButton* button);
    engine::Transform* Content() const;
    // The end item past its threshold goes to the other end: `place` sets it beside the item
    // there, and it becomes the first child or the last.
    template <class Place>
    void WrapEnd(Place place);
    void StopGlide();
    void ScrollViewOn(bool on);
    bool ScrollViewOn() const;
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
