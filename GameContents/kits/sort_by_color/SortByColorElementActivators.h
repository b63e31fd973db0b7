#pragma once
#include "GameContents/kits/sort_by_color/SortByColorOnceActions.h"

#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <utility>

namespace GameContents::SortByColor {

using HintPair = std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>;

// A sort-by-colour piece: draggable once it has popped in; a right drop leaves its drag parts
// behind, puts the piece under its hole and plays the drop effect.
class SortByColorElementActivator : public Toolkit::ToolkitBehaviour, public Toolkit::IGameElementActivator {
public:
    bool useForceNext = false; // a right drop of this piece ends the pair at once
    int finalSibling = 0;

    void EnableElement() override;
    void Activate() override;
    const HintPair& HintTargetPair() const { return hintTarget; }

protected:
    void OnEnable() override;
    // The drop handler's object that goes with the drag component.
    virtual engine::SceneObject* HandlerObject() = 0;
    virtual void PlayDropEffect() = 0;

    HintPair hintTarget;

private:
    void Arm();
    static engine::Routine ArmAfter(engine::Ref<SortByColorElementActivator> self, int delayMs);

protected:
    engine::Ref<Toolkit::DraggerWithTarget> dragger;
};

// Shrinks, sinks and fades its own image; its drop handler is its first child.
class SortByColorType1ElementActivator : public SortByColorElementActivator {
public:
    float duration = 0.5f;
    engine::Ref<engine::Image> targetGraphic;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration)("targetGraphic", targetGraphic)("useForceNext", useForceNext)(
            "finalSibling", finalSibling);
    }

    void UpdateTargetGraphic(const std::shared_ptr<void>& picture) override;

protected:
    void Awake() override;
    engine::SceneObject* HandlerObject() override;
    void PlayDropEffect() override;
};

// Hands the drop effect to its own `onceAction`.
class SortByColorType3ElementActivator : public SortByColorElementActivator {
public:
    engine::Ref<SortByColorOnceAction> onceAction;

    template <class V>
    void Fields(V& v)
    {
        v("useForceNext", useForceNext)("finalSibling", finalSibling)("onceAction", onceAction);
    }

    void UpdateTargetGraphic(const std::shared_ptr<void>&) override {}

protected:
    engine::SceneObject* HandlerObject() override;
    void PlayDropEffect() override;
};

} // namespace GameContents::SortByColor
