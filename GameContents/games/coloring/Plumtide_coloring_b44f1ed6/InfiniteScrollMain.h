#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace GameContents::Plumtide_coloring_b44f1ed6 {

// A simpler horizontal looping panel: the child that passes a cursor goes to the other end.
class InfiniteScroll_main : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Transform> leftCursor;
    engine::Ref<engine::Transform> rightCursor;
    int count = 0;
    float size = 100;
    engine::Ref<engine::RectTransform> panelTr;

    template <class V>
    void Fields(V& v)
    {
        v("scroll", scroll)("leftCursor", leftCursor)("rightCursor", rightCursor)("panelTr", panelTr);
    }

    void Movement();

protected:
    void Start() override;
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
