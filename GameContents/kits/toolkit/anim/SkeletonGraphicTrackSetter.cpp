/*
 * Falls back to the skeleton graphic on its own object, then sets tracks through SetTrack and
 * applies the state in the same call.
 */
#include "GameContents/kits/toolkit/anim/SkeletonGraphicTrackSetter.h"

#include "GameContents/kits/toolkit/anim/SkeletonTracks.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

void SkeletonGraphicTrackSetter::Awake()
{
    if (!rigVisual) rigVisual = GetComponent<engine::SkeletonGraphic>();
}

engine::TrackEntryPtr SkeletonGraphicTrackSetter::SetAnimationWithTrack(const std::string& name, int trackIndex,
                                                                        bool looping)
{
    auto entry = SetTrack(rigVisual.Get(), trackIndex, name, looping);
    // A null entry can mean a null rigVisual, so only a real one is applied.
    if (entry) rigVisual->ApplyState();
    return entry;
}

} // namespace GameContents::Toolkit
