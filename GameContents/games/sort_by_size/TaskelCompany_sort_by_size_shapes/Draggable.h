#pragma once
#include "GameContents/kits/counting_kit/DragItemState.h"
#include "GameContents/kits/counting_kit/HintControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace GameContents::TaskelCompany_sort_by_size_shapes {

class GameController;
class Draggable;

// A slot of the shape game: it takes the shape of its id once the shape covers enough of it.
class Slot : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSuccess;
    engine::Ref<engine::AudioSource> audioWrong;
    int id = 0;
    engine::Ref<GameController> gameController;
    engine::Ref<CountingKit::HintDragController> hintController;

    template <class V>
    void Fields(V& v)
    {
        v("audioSuccess", audioSuccess)("audioWrong", audioWrong)("id", id)("gameController", gameController)(
            "hintController", hintController);
    }

    int Id() const { return id; }
    engine::Vector3 GetPosition() const;
    void Wrong();
    // Takes `draggable` in: it settles into the slot's centre and the game counts it.
    void Great(Draggable& draggable);
};

// A shape of the shape game: while dragged it is placed the moment it covers enough of the
// slot of its id; let go over a slot of another id it shakes home, elsewhere it flies home.
class Draggable : public engine::Behaviour,
                  public CountingKit::DragItemState,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    Draggable() : CountingKit::DragItemState(true) {}

    engine::Ref<GameController> gameController;
    std::vector<engine::Ref<Slot>> slots;
    float overlapPercentage = 0.5f;
    bool isSmal = false; // the small shape: its own rectangle is the one that must be covered
    engine::Vector2 startPos;
    float seconds = 0;
    engine::Vector3 dragOffSet;
    bool isMove = false; // placed or on its way home: input is ignored
    bool isHold = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("interactable", interactable)("slots", slots)(
            "overlapPercentage", overlapPercentage)("isSmal", isSmal);
    }


    // The overlap with `slot`'s rectangle reaches `overlapPercentage` of the reference one (the
    // slot's, or the shape's own when it is the small one).
    bool IsObjectWithinParentWithOverlap(const Slot& slot) const;
    // The overlap of two rectangles (empty: zero size).
    static engine::Rect RectOverlap(const engine::Rect& a, const engine::Rect& b);
    // An element's rectangle: its lower-left world corner with its own unscaled size.
    static engine::Rect WorldRect(const engine::RectTransform& rect);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    CountingKit::HintDragController* Hint() const;
};

} // namespace GameContents::TaskelCompany_sort_by_size_shapes
