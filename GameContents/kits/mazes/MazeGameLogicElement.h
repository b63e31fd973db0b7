#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/mazes/MazeGameData.h"
#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/mazes/Pathfinder.h"
#include "GameContents/kits/mazes/drag/Hint.h"

#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::Mazes {

// The maze step. In the earlier form it shows the repetition button 2 s after a release away
// from the goal and lights the way on a press; in the drag mazes' form a hand shows the way
// `time` seconds after the start and after each release, and a press replays the task clip
// with the megaphone. Either ends with its sounds (and the finished picture) once the
// character is at the goal.
class MazeGameLogicElement : public Toolkit::GameLogicElement, public INeedGameData {
public:
    engine::Ref<Pathfinder> pathfinder;
    engine::AudioClipPtr finalAudio, rightAudio, repetitionAudio;
    engine::Ref<engine::Image> finalImage;
    bool waitWhilePlaying = false;
    std::shared_ptr<engine::Sprite> fullSprite;
    engine::Ref<engine::SkeletonGraphic> cursor; // the hand's template, with "tap" and "release"
    float time = 8;                              // seconds of the hint wait

    template <class V>
    void Fields(V& v)
    {
        v("pathfinder", pathfinder)("finalAudio", finalAudio)("rightAudio", rightAudio)(
            "repetitionAudio", repetitionAudio)("finalImage", finalImage)("waitWhilePlaying", waitWhilePlaying)(
            "fullSprite", fullSprite)("cursor", cursor)("time", time);
    }

    engine::Routine Init() override;
    void SetData(const AbstractGameData* data) override;

    void ShowButtonRepetition();
    void ClickRepetition();
    void Final();
    // The hint wait: cancelled (and the hand hidden), and scheduled anew.
    void Stop();
    void Hint();

    Mazes::Hint* HandHint() const { return hint.get(); }
    bool Waiting() const { return hintDelay.IsActive(); }

protected:
    void OnDisable() override;

private:
    MazeSettings::DragForm Form();
    engine::Routine FinalRoutine();
    engine::Routine Routine();
    engine::Routine ListenAgainAfter(int milliseconds);
    void Listen(bool value);
    void StopAt(engine::Vector3) { Stop(); }
    void ShowWay();
    CountingKit::RepeatSubscription _repeat{this, &MazeGameLogicElement::ClickRepetition};
    bool _final = false;
    std::unique_ptr<Mazes::Hint> hint;
    engine::Sequence hintDelay;
    int id = -1111; // the task clip playing on a repeat press
    bool blocked = false;
};

// The last step of a maze game: after `delayTime` the final object shows with its clip.
class MazeFinalElement : public Toolkit::GameLogicElementBase, public INeedGameData {
public:
    engine::AudioClipPtr finalAudio;
    engine::Ref<engine::SceneObject> finalObject;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    int delayTime = 0; // ms
    bool waitWhilePlaying = false;

    template <class V>
    void Fields(V& v)
    {
        v("finalAudio", finalAudio)("finalObject", finalObject)("rigVisual", rigVisual)("delayTime", delayTime)(
            "waitWhilePlaying", waitWhilePlaying);
    }

    engine::Routine Init() override;
    void SetData(const AbstractGameData* data) override;
};

// The authoring side of a maze template: fills the template's pictures and hands the data to
// every receiver below it. Nothing in the running app calls SetData.
class MazeType2_GameBlueprint : public Toolkit::ToolkitBehaviour {
public:
    std::shared_ptr<MazeType2_GameData> data;

    template <class V>
    void Fields(V& v)
    {
        v("data", data);
    }

    void SetData();
};

} // namespace GameContents::Mazes
