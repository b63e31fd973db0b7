#pragma once
#include "GameContents/toolkit/runner/GameLogicElement.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Mazes {

// The tap maze's first stage: its task voice, then the four key parts; the fourth opens the
// door, makes the character jump, shows the blocker and ends the stage.
class MazeControllerFirstStage : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::SceneObject> blocker;
    engine::AudioClipPtr task;

    template <class V>
    void Fields(V& v)
    {
        v("blocker", blocker)("task", task);
    }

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
class MazeControllerSecondStage : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::SceneObject> blocker;
    engine::AudioClipPtr task;

    template <class V>
    void Fields(V& v)
    {
        v("blocker", blocker)("task", task);
    }

    engine::Routine Init() override;

protected:
    void OnDisable() override;

private:
    void AtDoor() { EndGameLevel(); }
};

} // namespace GameContents::Mazes
