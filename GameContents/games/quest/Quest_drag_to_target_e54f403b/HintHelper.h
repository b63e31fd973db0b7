#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

class GameController;
class ScrollCanvas;
class TargetItem;

// Arms the idle hand on the pair the child should drag next: a stage's item to a free sled slot
// of its kind, or, where the stage has targets, a loaded sled slot to a target of its kind.
class HintHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<TargetItem>> targetItems;
    engine::Ref<GameController> gameController;
    engine::Ref<ScrollCanvas> scrollCanvas;

    template <class V>
    void Fields(V& v)
    {
        v("targetItems", targetItems)("gameController", gameController)("scrollCanvas", scrollCanvas);
    }

    void ActivateHint();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

} // namespace GameContents::Quest_drag_to_target_e54f403b
