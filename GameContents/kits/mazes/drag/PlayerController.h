#pragma once
#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"

#include "GameContents/kits/toolkit/anim/SkeletonGraphicTrackSetter.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>

namespace GameContents::Mazes {

// The skeletal walker of the drag maze: it walks with footsteps while held and idles after.
// Reaching the target during a drag stops the figure for good; at a release the target is
// measured 90 units back in depth.
class PlayerController : public Toolkit::SkeletonGraphicTrackSetter {
public:
    engine::Ref<DraggerForRigidbody2D> dadc;
    std::string idle = "idle", drag = "drag", walk = "walk";
    engine::Ref<engine::Transform> target;
    float threshold = 0;
    engine::AudioClipPtr steps, get;

    template <class V>
    void Fields(V& v)
    {
        SkeletonGraphicTrackSetter::Fields(v);
        v("dadc", dadc)("idle", idle)("drag", drag)("walk", walk)("target", target)("threshold", threshold)(
            "steps", steps)("get", get);
    }

    void Down(engine::Vector3 position);
    void Drag(engine::Vector3 position);
    void Up(engine::Vector3 position);
    bool IsBlocked() const { return blocked; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopSteps();

    bool blocked = false;
    int audioId = -1;
    bool audioBlocked = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
};

} // namespace GameContents::Mazes
