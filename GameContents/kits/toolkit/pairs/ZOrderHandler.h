#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Transform.h"

#include <functional>
#include <map>
#include <vector>

namespace GameContents::Toolkit {

// Lifts a held piece under itself (drawn above the game) and puts it back under its holder
// once its drop is over.
class ZOrderHandler : public ToolkitBehaviour {
public:
    struct Remembered {
        engine::Ref<engine::Transform> parent;
        bool held = false;
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartDrag(engine::Transform* piece);
    void EndDrag(engine::Transform* piece);
    void LateEndDrag(engine::Transform* piece);
    void LateEndDragWithAnotherParent(engine::Transform* piece, engine::Transform* parent);
    // Hands its children to `action`, then removes them at the end of the frame.
    void ClearChildren(std::function<void(const std::vector<engine::Transform*>&)> action);
    std::map<const engine::Transform*, Remembered> _previousParents;
};

} // namespace GameContents::Toolkit
