#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::GetRectTransform() const
{
    return GetGameObject() ? dynamic_cast<RectTransform*>(GetGameObject()->GetTransform()) : nullptr;
}

void UIBehaviour::BroadcastCanvasGroupChanged(GameObject* root)
{
    if (!root) return;
    std::vector<GameObject*> all;
    root->CollectHierarchy(all, false);
    for (auto* go : all)
        for (auto& c : go->Components())
            if (auto* ui = dynamic_cast<UIBehaviour*>(c.get()); ui && ui->IsActiveAndEnabled()) ui->OnCanvasGroupChanged();
}

} // namespace engine
