#pragma once
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"

#include <string>
#include <vector>

namespace GameContents::PresentedLessonKit {

// The lessons' pictures are skeletons whose tracks carry their parts' animations.
inline void SetTrack(engine::SkeletonGraphic* rig, int track, const std::string& name, bool loop)
{
    if (auto* state = rig ? rig->GetAnimationState() : nullptr; state && !name.empty()) state->SetAnimation(track, name, loop);
}

// Clears the tracks, rebuilds the skeleton and its state from the data (dropping every listener
// added before), and starts `name` on track 0.
inline void PlayRebuilt(engine::SkeletonGraphic* rig, const std::string& name, bool loop)
{
    if (!rig) return;
    if (auto* state = rig->GetAnimationState()) state->ClearTracks();
    rig->Initialize(true);
    SetTrack(rig, 0, name, loop);
}

// Runs `then` whenever an animation of the rig's current state completes, until the state is
// rebuilt; false without a state.
template <class F>
bool WhenRigCompletes(engine::SkeletonGraphic* rig, F then)
{
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) return false;
    state->OnComplete().Add([then = std::move(then)](engine::TrackEntry*) { then(); });
    return true;
}

// The animation's length as the skeleton data gives it; 0 without one.
inline float AnimationDuration(const engine::SkeletonGraphic* rig, const std::string& name)
{
    const auto* data = rig ? rig->GetSkeletonData() : nullptr;
    return data && !name.empty() ? data->AnimationDuration(name) : 0.0f;
}

// The name of part `id` of a by-part list; empty past its end.
inline const std::string& NameAt(const std::vector<std::string>& names, int id)
{
    static const std::string none;
    return id >= 0 && id < int(names.size()) ? names[std::size_t(id)] : none;
}

} // namespace GameContents::PresentedLessonKit
