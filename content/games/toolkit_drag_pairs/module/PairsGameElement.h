#pragma once
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"
#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

namespace GameContents::ToolkitDragPairs {

// The game-play step: it starts the pair driver on the scene's two layout parents and ends
// its level when the last pair is done.
class PairsGameElement : public Toolkit::GameLogicElement {
public:
    engine::Ref<Toolkit::MiniGamePairController> controller;
    engine::Ref<engine::Transform> parentForHolders;
    engine::Ref<engine::Transform> parentForDragables;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("parentForHolders", parentForHolders)("parentForDragables", parentForDragables);
    }
    engine::Routine Init() override;
};

} // namespace GameContents::ToolkitDragPairs
