#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

#include "engine/ui/Image.h"

#include <utility>

namespace GameContents::Toolkit {

// What the pair games' piece activators share: the hint pair (piece, its drag target) offered
// when the piece becomes active, the picture a stage may change, and the drag component made
// ready when the piece has come in. Each game says what a right drop does.
class DragPieceActivator : public ToolkitBehaviour, public IGameElementActivator {
public:
    engine::Ref<engine::Image> targetGraphic;

    void UpdateTargetGraphic(const std::shared_ptr<void>& picture) override;
    void EnableElement() override;

    const std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>& HintTargetPair() const
    {
        return hintTarget;
    }

protected:
    void OnEnable() override;
    // Whether the piece registers its hint pair when enabled (every piece, unless a game says).
    virtual bool OffersHint() { return true; }
    // The piece's drag component, taken by EnableElement, or its own when it never came in.
    DraggerWithTarget* Dragger();

    std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>> hintTarget;
    engine::Ref<DraggerWithTarget> dragger;
};

} // namespace GameContents::Toolkit
