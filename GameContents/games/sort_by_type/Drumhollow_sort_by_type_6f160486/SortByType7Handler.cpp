/*
 * Answers a pick-up by reporting the drag, pausing the hints and playing the sounds, with `id`
 * carried from one pick-up to the next.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7Handler.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7ElementActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

using Toolkit::GameUtility;

void SortByType7Handler::OnStartDrag(engine::Transform* caller)
{
    Toolkit::ModuleContext& context = Context();
    context.drag.ActionGetOnStartDrag.Raise(caller);
    context.hints.Wait(true);
    // While the sound under `id` plays, `id` keeps its value and the new piece stays silent; the
    // pick-up clip below plays in either case.
    if (!GameUtility::IsAudioClipCodePlaying(context, id))
        if (auto* piece = caller ? caller->GetSceneObject()->GetComponent<SortByType7ElementActivator>() : nullptr)
            id = GameUtility::PlayAudioClip2D(context, piece->Clip());
    GameUtility::PlayAudioClip2D(context, startDragClip);
}

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
