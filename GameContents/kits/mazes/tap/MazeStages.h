#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Mazes {

// What the tap maze's two stages share: the blocker and the task voice, queued without
// blocking input, so the child may move while it plays.
class MazeStage : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::SceneObject> blocker;
    engine::AudioClipPtr task;

    template <class V>
    void Fields(V& v)
    {
        v("blocker", blocker)("task", task);
    }

protected:
    void PlayTask();
};

// The first stage: its task voice, then the four key parts; the fourth opens the door, makes
// the character jump, shows the blocker and ends the stage.
class MazeControllerFirstStage : public MazeStage {
public:
    engine::Routine Init() override;
    void KeyPartCollected();
    int Count() const { return count; }

protected:
    void OnDisable() override;

private:
    int count = 0;
};

// The second stage: its task voice, the blocker hidden, and the stage ends when the character
// is at the door.
class MazeControllerSecondStage : public MazeStage {
public:
    engine::Routine Init() override;

protected:
    void OnDisable() override;

private:
    void AtDoor() { EndGameLevel(); }
};

} // namespace GameContents::Mazes
