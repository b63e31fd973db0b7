/*
 * Fades a canvas group to full opacity and back, blocking raycasts from the moment the darkening
 * starts until the return fade has ended. BlackoutAndReturn chains the two fades and runs the half
 * callback between them. Without a canvas group each fade logs an error and runs its callback at
 * once, so a caller waiting on it still goes on.
 */
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

#include <string>

namespace GameContents::LessonTemplate {

bool BlackoutPanel::HasGroup(const char* operation) const
{
    if (cg) return true;
    engine::Log::Error(std::string("BlackoutPanel.") + operation + ": no canvas group set");
    return false;
}

void BlackoutPanel::SetBlockRaycastsInvisible(bool isTrue)
{
    GetSceneObject()->SetActive(true);
    if (!HasGroup("SetBlockRaycastsInvisible")) return;
    cg->SetAlpha(0);
    cg->SetBlocksRaycasts(isTrue);
}

void BlackoutPanel::SetBlockRaycasts(bool isTrue)
{
    GetSceneObject()->SetActive(true);
    if (!HasGroup("SetBlockRaycasts")) return;
    cg->SetBlocksRaycasts(isTrue);
}

void BlackoutPanel::Blackout(Callback finishCallback, float /*overrideTime*/)
{
    if (!HasGroup("Blackout")) {
        if (finishCallback) finishCallback();
        return;
    }
    cg->SetBlocksRaycasts(true);
    engine::DOFade(cg, 1.0f, _blackoutTime).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

void BlackoutPanel::Return(Callback finishCallback, float overrideTime)
{
    if (!HasGroup("Return")) {
        if (finishCallback) finishCallback();
        return;
    }
    // With _blackoutTime 0.5 and an override of 2, the fade lasts 2 if the flag is set and 0.5 if
    // not; the default override of -1 gives 0.5 either way.
    float time = (_returnHonoursOverrideTime && overrideTime > 0) ? overrideTime : _blackoutTime;
    engine::Ref<engine::CanvasGroup> group = cg;
    engine::DOFade(cg, 0.0f, time).OnComplete([group, finishCallback] {
        if (group) group->SetBlocksRaycasts(false);
        if (finishCallback) finishCallback();
    });
}

void BlackoutPanel::BlackoutAndReturn(Callback finishCallback, Callback halfCallback, float overrideTime)
{
    // The panel may be destroyed during the fade; the handle then reads empty and no return fade
    // is started.
    engine::Ref<BlackoutPanel> self = this;
    Blackout(
        [self, finishCallback, halfCallback, overrideTime] {
            if (halfCallback) halfCallback();
            if (self) self->Return(finishCallback, overrideTime);
        },
        overrideTime);
}

void BlackoutPanel::BlackoutAndReturn(Callback finishCallback, float overrideTime)
{
    BlackoutAndReturn(std::move(finishCallback), {}, overrideTime);
}

} // namespace GameContents::LessonTemplate
