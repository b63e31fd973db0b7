/*
 * Starts the fades that show or hide a tab's canvas group; a null group is ignored. The callbacks
 * hold a Ref, since the group may be destroyed before the tween runs them.
 */
#include "shell/parents/TabFades.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Parents {

void TabFades::ShowTab(engine::CanvasGroup* group)
{
    if (!group) return;
    engine::Ref<engine::CanvasGroup> target(group);
    // Made transparent before OnStart switches the object on, so it does not flash at its old
    // opacity.
    group->SetAlpha(0);
    engine::DOFade(group, 1.0f, Seconds).SetEase(engine::Ease::InExpo).OnStart([target] {
        if (auto* g = target.Get()) g->GetSceneObject()->SetActive(true);
    });
}

void TabFades::HideTab(engine::CanvasGroup* group)
{
    if (!group) return;
    engine::Ref<engine::CanvasGroup> target(group);
    group->SetAlpha(1);
    engine::DOFade(group, 0.0f, Seconds)
        .SetEase(engine::Ease::OutExpo)
        .OnStart([target] {
            if (auto* g = target.Get()) g->GetSceneObject()->SetActive(true);
        })
        .OnComplete([target] {
            if (auto* g = target.Get()) g->GetSceneObject()->SetActive(false);
        });
}

} // namespace Velmora::Parents
