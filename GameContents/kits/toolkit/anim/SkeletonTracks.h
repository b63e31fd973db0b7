#pragma once
#include "engine/anim/SkeletonDriver.h"
#include "engine/anim/TrackEntry.h"

#include <string>

namespace GameContents::Toolkit {

// Sets an animation on a track of a skeleton that may not be built yet. Null when there is no
// skeleton or no such animation (downloaded data names animations by text).
inline engine::TrackEntryPtr SetTrack(engine::SkeletonDriver* skeleton, int trackIndex, const std::string& name,
                                      bool loop)
{
    if (!skeleton) return nullptr;
    if (!skeleton->IsValid()) skeleton->Initialize();
    auto* state = skeleton->GetAnimationState();
    return state ? state->SetAnimation(trackIndex, name, loop) : nullptr;
}

// Updates the state by no time, so that the new entry's events are processed at once.
inline void UpdateByZero(engine::SkeletonDriver* skeleton)
{
    if (skeleton && skeleton->GetAnimationState()) {
        skeleton->GetAnimationState()->Update(0);
        skeleton->ApplyState();
    }
}

} // namespace GameContents::Toolkit
