/*
 * Plays entries of an animation table on a skeleton graphic, together with their sound clips.
 * SetAnimation starts an entry and drops the completion callback of the one before, while
 * AddAnimation queues an entry behind what is playing. Both look the index up through Record and
 * return null when it is outside the table.
 */
#include "GameContents/toolkit/anim/DynamicAnimationController.h"

#include "GameContents/toolkit/core/ModuleContext.h"
#include "GameContents/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine//core/Log.h"

namespace GameContents::Toolkit {

void DynamicAnimationController::Awake()
{
    // A target that is already set is kept; the graphic on the same object is just the fallback.
    if (!targetGraphic) targetGraphic = GetComponent<engine::SkeletonGraphic>();
}

const DynamicAnimationController::Animation* DynamicAnimationController::Record(int i) const
{
    // Indices come from downloaded scene data; one outside the table plays nothing.
    if (i < 0 || i >= int(animations.size())) {
        engine::Log::Warning("DynamicAnimationController \"" + Name() + "\": no animation " + std::to_string(i));
        return nullptr;
    }
    return &animations[size_t(i)];
}

engine::TrackEntryPtr DynamicAnimationController::SetAnimation(int i, std::function<void()> onComplete, float delay)
{
    const Animation* record = Record(i);
    if (!record) return nullptr;
    // Cancelling silences the previous call's callback, and a new source is needed because a
    // cancelled token stays cancelled. A bad index has returned by now, leaving the earlier
    // callback in force.
    _tokenSource.Cancel();
    _tokenSource = engine::CancellationTokenSource();
    GameUtility::PlayAudioClip2D(Context(), record->Clip);
    auto entry = GameUtility::SetAnimationWithTrack(Context(), targetGraphic.Get(), record->AnimationName, record->Index,
                                                    record->IsLooped, delay);
    if (entry && onComplete) {
        engine::CancellationToken token = _tokenSource.Token();
        entry->OnComplete().Add([token, onComplete](engine::TrackEntry*) {
            if (!token.IsCancellationRequested()) onComplete();
        });
    }
    return entry;
}

engine::TrackEntryPtr DynamicAnimationController::AddAnimation(int i)
{
    const Animation* record = Record(i);
    if (!record) return nullptr;
    // The clip starts at once, even if the queued animation has to wait its turn.
    GameUtility::PlayAudioClip2D(Context(), record->Clip);
    engine::SkeletonGraphic* graphic = targetGraphic.Get();
    if (!graphic) return nullptr;
    // An uninitialized graphic is set up first, so that there can be a state to queue on.
    if (!graphic->IsValid()) graphic->Initialize();
    auto* state = graphic->GetAnimationState();
    return state ? state->AddAnimation(record->Index, record->AnimationName, record->IsLooped, 0) : nullptr;
}

} // namespace GameContents::Toolkit
