/*
 * Plays entries of an animation table on an interface skeleton, with the sound each one carries.
 * SetAnimation replaces what plays and renews the token; AddAnimation queues and only borrows the
 * current token; EatAsync plays, waits and returns to idle without touching that token. A
 * completion callback or a clip queued for its animation's start is therefore dropped by the next
 * SetAnimation with a valid index.
 */
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine//core/Log.h"

#include <stdexcept>

namespace GameContents::Toolkit {

void DynamicAnimationController::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<engine::SkeletonGraphic>();
}

// The pointer leads into the animations vector, so it holds only while the table is unchanged.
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

engine::Task<> DynamicAnimationController::EatAsync(int i, engine::CancellationToken token, float delay)
{
    // Checked here instead of through Record, because a bad index must fault the task rather than
    // yield null.
    if (i < 0 || i >= int(animations.size()))
        throw std::out_of_range("DynamicAnimationController \"" + Name() + "\": no animation " + std::to_string(i));
    // Copied, since the table or the whole controller may be gone after the wait; the context is
    // held for the same reason.
    const Animation record = animations[size_t(i)];
    engine::Ref<DynamicAnimationController> self(this);
    std::shared_ptr<ModuleContext> context = ContextPtr();
    GameUtility::PlayAudioClip2D(*context, record.Clip);
    auto entry = GameUtility::SetAnimationWithTrack(*context, targetGraphic.Get(), record.AnimationName, record.Index,
                                                    record.IsLooped, delay);
    // One length of the animation, looped or not.
    const float length = entry && entry->Animation() ? entry->Animation()->Duration() : 0.0f;
    // The delay argument does not alter the wait: a 2-second animation waits 2 seconds whatever
    // delay is. Without an entry the length is 0, so the idle follows without a real wait.
    co_await engine::Tasks::Delay(length, token);
    // A scene without an idle leaves the track as the feed left it.
    if (!self || self->_idle.empty()) co_return;
    GameUtility::SetAnimationWithTrack(*context, self->targetGraphic.Get(), self->_idle, record.Index, true, 0);
}

engine::TrackEntryPtr DynamicAnimationController::AddAnimation(int i) { return AddAnimation(i, 0); }

engine::TrackEntryPtr DynamicAnimationController::AddAnimation(int i, float delay)
{
    const Animation* record = Record(i);
    if (!record) return nullptr;
    const bool clipAtStart = Context().Profile().helpers.queuedClipAtStart;
    if (!clipAtStart) {
        // The clip sounds even if no graphic is found below.
        GameUtility::PlayAudioClip2D(Context(), record->Clip);
        // The caller's delay is dropped on this path: AddAnimation(2, 1.5f) queues with 0.
        delay = 0;
    }
    engine::SkeletonGraphic* graphic = targetGraphic.Get();
    if (!graphic) return nullptr;
    if (!graphic->IsValid()) graphic->Initialize();
    auto* state = graphic->GetAnimationState();
    auto entry = state ? state->AddAnimation(record->Index, record->AnimationName, record->IsLooped, delay) : nullptr;
    if (entry && clipAtStart && record->Clip) {
        // This is the token current at queueing, so one later SetAnimation silences every queued
        // clip that has not started.
        engine::CancellationToken token = _tokenSource.Token();
        // Held weakly so that a queued entry does not keep the module's context alive.
        std::weak_ptr<ModuleContext> context = ContextPtr();
        engine::AudioClipPtr clip = record->Clip;
        entry->OnStart().Add([token, context, clip](engine::TrackEntry*) {
            if (token.IsCancellationRequested()) return;
            if (auto c = context.lock()) GameUtility::PlayAudioClip2D(*c, clip);
        });
    }
    return entry;
}

} // namespace GameContents::Toolkit
