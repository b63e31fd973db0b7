#pragma once
#include "GameContents/kits/mazes/MazeGameData.h"

#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "engine/async/CancellationToken.h"
#include "engine/ui/Image.h"

namespace GameContents::Mazes {

// The maze's character: dragged by its physics body, it pulses while touched; a release away
// from the goal reports its position (and, in the earlier form, arms the 2 s repetition
// timer); coming within `threshold` of the goal it fades out and reacts no more. The earlier
// form is moved by the kit's dragger on its own object, the picture form by the family's
// steering dragger `dadc`, with StartDrag and EndDrag and a 0.5 s lock on the pick-up sound.
class PlayerControllerMaze2 : public Toolkit::ToolkitBehaviour, public INeedGameData {
public:
    engine::Ref<DraggerForRigidbody2D> dadc;
    engine::Ref<engine::Transform> target;
    float threshold = 0;
    engine::AudioClipPtr get;

    template <class V>
    void Fields(V& v)
    {
        v("dadc", dadc)("target", target)("threshold", threshold)("get", get);
    }

    void SetData(const AbstractGameData* data) override;
    bool IsBlocked() const { return blocked; }

    void Down(engine::Vector3 position);
    void Drag(engine::Vector3 position);
    void Up(engine::Vector3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Pulse(engine::CancellationToken token);
    engine::Routine RepetitionTimer(engine::CancellationToken token);
    bool AtGoal(engine::Vector3 position) const;
    void Arrive();
    bool Earlier();
    template <class D>
    void Hook(D* dragger, bool on);
    void DisableDragger();

    engine::Ref<Toolkit::DraggerForRigidbody2D> _earlierDragger;
    engine::Ref<engine::Image> image;
    engine::CancellationTokenSource tokenSource;  // the pending repetition timer
    engine::CancellationTokenSource secondSource; // the touch pulse
    bool blocked = false;
    bool audioBlocked = false;
    engine::Vector3 startScale;
};

} // namespace GameContents::Mazes
