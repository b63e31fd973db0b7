/*
 * Finds, hides and fills a progress bar through its canvas group and its child image. Each
 * function accepts a null bar, so callers need not check whether one was built.
 */
#include "apptoolkit/legacy/ProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace KernUtils {

engine::Image* ProgressFill(engine::SceneObject* bar)
{
    if (!bar) return nullptr;
    engine::Transform* child = bar->GetTransform()->Find(ProgressChildName);
    return child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}

void HideProgressBar(engine::SceneObject* bar)
{
    if (!bar) return;
    auto* group = bar->GetComponent<engine::CanvasGroup>();
    // Showing the bar does not add a group, so hiding it first is what lets alpha control its
    // visibility.
    if (!group) group = bar->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
}

void ShowProgressOn(engine::SceneObject* bar, float progress)
{
    if (!bar) return;
    if (auto* group = bar->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    // A bar without the named child or its image is still shown, with its fill untouched.
    if (auto* fill = ProgressFill(bar)) fill->SetFillAmount(progress);
}

} // namespace KernUtils
