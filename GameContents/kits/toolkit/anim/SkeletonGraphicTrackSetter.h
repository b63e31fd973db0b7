#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/SkeletonGraphic.h"

#include <string>

namespace GameContents::Toolkit {

// Sets animations on an interface skeleton's tracks, applied at once.
class SkeletonGraphicTrackSetter : public ToolkitBehaviour {
public:
    engine::Ref<engine::SkeletonGraphic> rigVisual;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual);
    }

    engine::TrackEntryPtr SetAnimationWithTrack(const std::string& name, int trackIndex, bool looping);

protected:
    void Awake() override;
};

} // namespace GameContents::Toolkit
