/*
 * Plays, replays and stops sounds through the module context, starts skeleton animations, and
 * offers small helpers for index lists, callbacks and random vectors. The class keeps no state of
 * its own: the last clip, the sound backend and the profile switches are reached through the
 * context passed in. A plain play records the clip that a later replay looks up, whereas the
 * guarded play skips that record and queues its callback as a routine on the context.
 */
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/ArrayExtension.h"

#include "engine/anim/SkeletonDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace GameContents::Toolkit {

int GameUtility::PlayAudioClip2D(ModuleContext& context, const engine::AudioClipPtr& clip, bool looped)
{
    if (!clip && !context.Sound().PlaysWithoutClip()) return -1;
    // Recorded before playing, whatever id comes back. The record is weak, so it does not keep the
    // clip loaded.
    context.lastPlayedClip = clip;
    return context.Sound().Play(clip, looped);
}

int GameUtility::ReplayLastAudioClip2D(ModuleContext& context, bool looped)
{
    auto clip = context.lastPlayedClip.lock();
    // No clip is left to repeat, but a backend that plays without one still gets its call, through
    // the normal play path.
    if (!clip && context.Sound().PlaysWithoutClip()) return PlayAudioClip2D(context, clip, looped);
    return clip ? context.Sound().Play(clip, looped) : -1;
}

void GameUtility::StopAudioClip2D(ModuleContext& context, int clipId)
{
    // `StopAny` is called without asking whether the sound plays; the other branch stops only a
    // sound that still does.
    if (context.Profile().helpers.stopInAnyState) context.Sound().StopAny(clipId);
    else if (context.Sound().IsPlaying(clipId)) context.Sound().Stop(clipId);
}

bool GameUtility::IsAudioClipCodePlaying(ModuleContext& context, int id) { return context.Sound().IsPlaying(id); }

bool GameUtility::IfCanPlayAudioClip2D(ModuleContext& context, const engine::AudioClipPtr& clip, int& soundId,
                                       std::function<void()> callback)
{
    // `soundId` is read as the previous sound here and overwritten below; a refusal leaves it
    // unchanged.
    if (!clip || IsAudioClipCodePlaying(context, soundId)) return false;
    // Played past PlayAudioClip2D: a refusable clip does not become the one a replay repeats.
    soundId = context.Sound().Play(clip, false);
    // The lambda captures nothing and takes the length and callback as parameters: a coroutine
    // keeps its parameters in its own frame, while captures would die with the temporary lambda at
    // the end of this statement, before the wait is over.
    context.Begin([](float length, std::function<void()> then) -> engine::Routine {
        co_await engine::WaitForSeconds{length};
        if (then) then();
    }(clip->Length(), std::move(callback)));
    return true;
}

void GameUtility::DestroyOne(engine::Object* object)
{
    if (object) engine::Object::Destroy(object);
}

engine::TrackEntryPtr GameUtility::SetAnimationWithTrack(engine::SkeletonDriver* skeleton,
                                                         const std::string& animationName, int trackIndex,
                                                         bool looping, float delta)
{
    if (!skeleton || !skeleton->IsValid()) skeleton ? skeleton->Initialize() : void();
    // Tested only after the initialising above, so a driver without a state even then gives null.
    if (!skeleton || !skeleton->GetAnimationState()) return nullptr;
    auto entry = skeleton->GetAnimationState()->SetAnimation(trackIndex, animationName, looping);
    if (!entry) return nullptr;
    if (delta != 0) entry->SetTrackTime(delta);
    // A one-shot on track 0 is only advanced: the skeleton takes its pose at the next update.
    if (trackIndex != 0 || looping) skeleton->ApplyState();
    else skeleton->GetAnimationState()->Update(delta);
    return entry;
}

engine::TrackEntryPtr GameUtility::SetAnimationWithTrack(const ModuleContext& context, engine::SkeletonDriver* skeleton,
                                                         const std::string& animationName, int trackIndex,
                                                         bool looping, float delta)
{
    if (context.Profile().helpers.animationStartTime)
        return SetAnimationWithTrack(skeleton, animationName, trackIndex, looping, delta);
    if (skeleton && !skeleton->IsValid()) skeleton->Initialize();
    if (!skeleton || !skeleton->GetAnimationState()) return nullptr;
    auto entry = skeleton->GetAnimationState()->SetAnimation(trackIndex, animationName, looping);
    if (entry) skeleton->ApplyState();
    return entry;
}

void GameUtility::SwapPositions(engine::Transform* a, engine::Transform* b)
{
    if (!a || !b) return;
    engine::Vector3 p = a->Position();
    a->SetPosition(b->Position());
    b->SetPosition(p);
}

std::vector<int> GameUtility::CreatingArrayWithIndices(int length)
{
    std::vector<int> out;
    // A length of 3 gives 0, 1, 2; zero or a negative length gives an empty list.
    for (int i = 0; i < length; ++i) out.push_back(i);
    return out;
}

std::vector<int> GameUtility::CreatingArrayWithShuffledIndices(int length)
{
    auto out = CreatingArrayWithIndices(length);
    // Elements are only swapped, so each index still occurs exactly once.
    ArrayExtension::ShuffleElements(out);
    return out;
}

std::function<void()> GameUtility::CallbackWrapper(std::function<void()> callback,
                                                   const engine::CancellationToken& token,
                                                   const std::function<void()>& onCanceledToken,
                                                   const std::function<void()>& onActiveToken)
{
    // The token is read once, now: a cancellation after this call does not hold back the callback
    // already returned. The empty function given on cancel must be tested before it is called.
    if (token.IsCancellationRequested()) {
        if (onCanceledToken) onCanceledToken();
        return {};
    }
    if (onActiveToken) onActiveToken();
    return callback;
}

engine::Vector3 GameUtility::RandomVector3(float min, float max) { return RandomVector3(min, max, min, max, min, max); }

engine::Vector3 GameUtility::RandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ)
{
    // Separate draws let the axes differ even when their ranges are equal. Their order is x, y, z,
    // and changing it would give other vectors from the same random sequence.
    float x = engine::Random::Range(minX, maxX);
    float y = engine::Random::Range(minY, maxY);
    float z = engine::Random::Range(minZ, maxZ);
    return {x, y, z};
}

engine::Vector3 GameUtility::RandomVector3(engine::Vector3 min, engine::Vector3 max)
{
    return RandomVector3(min.x, max.x, min.y, max.y, min.z, max.z);
}

engine::Vector2 GameUtility::RandomVector2(float min, float max) { return RandomVector2(min, max, min, max); }

engine::Vector2 GameUtility::RandomVector2(float minX, float maxX, float minY, float maxY)
{
    float x = engine::Random::Range(minX, maxX);
    float y = engine::Random::Range(minY, maxY);
    return {x, y};
}

engine::Vector2 GameUtility::RandomVector2(engine::Vector2 min, engine::Vector2 max)
{
    return RandomVector2(min.x, max.x, min.y, max.y);
}

} // namespace GameContents::Toolkit
