#pragma once
#include "GameContents/mazes/MazeGameData.h"

#include "GameContents/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/toolkit/drag/DraggerForRigidbody2D.h"

#include "engine/async/CancellationToken.h"
#include "engine/ui/Image.h"

namespace GameContents::Mazes {

// The maze's character: dragged by its physics body, it pulses while touched; a release away
// from the goal reports its position and arms the 2 s repetition timer; coming within
// `threshold` of the goal it fades out and reacts no more.
class PlayerControllerMaze2 : public Toolkit::ToolkitBehaviour, public INeedGameData {
public:
    engine::Ref<engine::Transform> target;
    float threshold = 0;
    engine::AudioClipPtr get;

    template <class V>
    void Fields(V& v)
    {
        v("target", target)("threshold", threshold)("get", get);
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

    engine::Ref<Toolkit::DraggerForRigidbody2D> dadc;
    engine::Ref<engine::Image> image;
    engine::CancellationTokenSource tokenSource;  // the pending repetition timer
    engine::CancellationTokenSource secondSource; // the touch pulse
    bool blocked = false;
    engine::Vector3 startScale;
};

} // namespace GameContents::Mazes
