#pragma once
#include "GameContents/toolkit/pairs/DragPieceActivator.h"

namespace GameContents::FindAMatch {

// A piece that, dropped right, ends its stage, shrinks into its target on top of the target's
// other pictures and turns into its activation picture.
class FindMatch13ElementActivator : public Toolkit::DragPieceActivator {
public:
    float duration = 0.5f; // s: the shrink
    engine::Ref<engine::Image> activation;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration)("targetGraphic", targetGraphic)("activation", activation);
    }

    void Activate() override;

protected:
    void Awake() override;
};

} // namespace GameContents::FindAMatch
