#pragma once
#include "GameContents/mazes/MazeGameData.h"
#include "GameContents/mazes/Pathfinder.h"

#include "GameContents/toolkit/runner/GameLogicElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace GameContents::Mazes {

// The maze step: it shows the repetition button 2 s after a release away from the goal, lights
// the way on a press, and ends with the finished picture and its sounds once the character is
// at the goal.
class MazeGameLogicElement : public Toolkit::GameLogicElement, public INeedGameData {
public:
    engine::Ref<Pathfinder> pathfinder;
    engine::AudioClipPtr finalAudio, rightAudio, repetitionAudio;
    engine::Ref<engine::Image> finalImage;
    bool waitWhilePlaying = false;
    std::shared_ptr<engine::Sprite> fullSprite;

    template <class V>
    void Fields(V& v)
    {
        v("pathfinder", pathfinder)("finalAudio", finalAudio)("rightAudio", rightAudio)(
            "repetitionAudio", repetitionAudio)("finalImage", finalImage)("waitWhilePlaying", waitWhilePlaying)(
            "fullSprite", fullSprite);
    }

    engine::Routine Init() override;
    void SetData(const AbstractGameData* data) override;

    void ShowButtonRepetition();
    void ClickRepetition();
    void Final();

protected:
    void OnDisable() override;

private:
    engine::Routine FinalRoutine();
    engine::Routine ListenAgainAfter(int milliseconds);
    void Listen(bool value);
    bool _listening = false;
    bool _final = false;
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
