#include "engine/ui/UIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::GetRectTransform() const
{
    return GetSceneObject() ? dynamic_cast<RectTransform*>(GetSceneObject()->GetTransform()) : nullptr;
}

void UIBehaviour::BroadcastCanvasGroupChanged(SceneObject* root)
{
    if (!root) return;
    std::vector<SceneObject*> all;
    root->CollectHierarchy(all, false);
    for (auto* obj : all)
        for (auto& c : obj->Components())
            if (auto* ui = dynamic_cast<UIBehaviour*>(c.get()); ui && ui->IsActiveAndEnabled()) ui->OnCanvasGroupChanged();
}

} // namespace engine
