#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace GameContents::TappableKit {

// The endless games' controller: when the scene starts it joins the repeat button, speaks its
// task and, once the voice has ended, begins the game; every repeat press speaks again.
class TaskGame : public engine::Behaviour {
public:
    engine::AudioClipPtr intro;

    // The repeat button: each press restarts the voice.
    void OnHint();

protected:
    void Start() override;
    void OnDestroy() override;
    // What starts once the task has been spoken.
    virtual void Begin() = 0;
    // What a repeat press speaks.
    virtual engine::AudioClipPtr RepeatClip() const { return intro; }

private:
    engine::Routine Run();

    CountingKit::RepeatSubscription _repeat{this, &TaskGame::OnHint};
};

} // namespace GameContents::TappableKit
