#include "apptoolkit/legacy/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace KernUtils {

engine::Image* ProgressFill(engine::GameObject* bar)
{
    if (!bar) return nullptr;
    engine::Transform* child = bar->GetTransform()->Find(ProgressChildName);
    return child ? child->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void HideProgressBar(engine::GameObject* bar)
{
    if (!bar) return;
    auto* group = bar->GetComponent<engine::CanvasGroup>();
    if (!group) group = bar->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
}

void ShowProgressOn(engine::GameObject* bar, float progress)
{
    if (!bar) return;
    if (auto* group = bar->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    if (auto* fill = ProgressFill(bar)) fill->SetFillAmount(progress);
}

} // namespace KernUtils
