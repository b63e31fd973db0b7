#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/dress_up_base/CursorHit.h"
#include "GameContents/kits/dress_up_base/Mission.h"

#include "GameContents/kits/counting_kit/HintControllers.h"

#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::DressUpBase {

// When a voiced mission's next items come.
enum class TurnRule {
    // Two pieces a turn: a new turn at `Score` 2, 4 and 6 from list position `Score`; the items are
    // out before the voices, and the hint timer follows the turns.
    TwoPerTurn,
    // Two batches: the first after the task voice, the second at half of `_purpose` from list
    // position `_iteration`; the intro keeps the megaphone up for the task.
    HalfWay,
};

// The missions that play their intro, task and end voices themselves and answer the repeat press.
class VoicedMission : public SorvikEndMission {
public:
    TurnRule _turns = TurnRule::TwoPerTurn;

    template <class V>
    void Fields(V& v)
    {
        v("Score", Score)("_purpose", _purpose)("_iteration", _iteration)("_time", _time)(
            "_flightAnimation", _flightAnimation)("_animationPersons", _animationPersons)("_gameAudio", _gameAudio)(
            "cursorHit", cursorHit);
    }

    void Add() override;
    void RepetitionButtonHandler();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine VoicesCrtn();
    void Unsubscribe();
    CountingKit::RepeatSubscription _repeat{this, &VoicedMission::RepetitionButtonHandler};
};

// A voiced mission's clips; in the batches' form, also its own numbered clip chain (which
// nothing but a scene starts).
class VoicedGameAudio : public GameAudio {
public:
    bool _chain = false;
    int _playingSoundId = -1;

    template <class V>
    void Fields(V& v)
    {
        v("endMission", endMission)("cursorHit", cursorHit)("_clip", _clip)("introSound", inroSound)("taskSound", taskSound)(
            "endSound", endSound)("putOnClothesSound", putOnClothesSound)("_numberSound", _numberSound)("_tasks", _tasks);
    }

    void PlayTask() override;
    void ChainStep();
    void InterruptSound();

protected:
    void Start() override {}
    void OnDestroy() override {}

private:
    engine::Routine WaitForSoundCrtn(float seconds);
    engine::RoutineHandle _playingSoundCrtn;
};

// Fades a turn's or a batch's items in one after another: `_time` s before each, 500 ms after.
// The two-a-turn form keeps a fading item untouchable and resumes the hint timer when the turn is
// in; the batches' form arms its idle hint hand on the first item still shown.
class FadeInFlight : public FlightAnimation {
public:
    std::vector<engine::Ref<engine::SceneObject>> _sceneObject;
    engine::Ref<CountingKit::HintDragController> hintController;
    bool _armsHints = false;

    template <class V>
    void Fields(V& v)
    {
        v("_sceneObject", _sceneObject)("_item", _item)("_itemCount", _itemCount)("_time", _time)(
            "hintController", hintController);
    }

    void StartAnim(int number) override;
    void InitHint() override;
    void StopHint();
    CountingKit::HintDragController* HintController() const { return hintController.Get(); }

private:
    engine::Routine FadeCrtn(int number);
    engine::Routine Waiter();
    // Shows list position `n`; false (with a log line) when the lists have no item there.
    bool FadeIn(int n, std::function<void()> finished);
    engine::RoutineHandle cotask;
};

// The two-a-turn mission's hint: the turn's first item to its place, or once that is worn, the
// second; past the list or when both are gone, a hand far off the screen.
class PairHintGetter : public HintGetter {
public:
    struct ObjectsForHintAndPoses {
        engine::Ref<engine::Transform> objectOne, positionOne, objectTwo, positionTwo;
        template <class V>
        void Fields(V& v)
        {
            v("objectOne", objectOne)("positionOne", positionOne)("objectTwo", objectTwo)("positionTwo", positionTwo);
        }
    };
    std::vector<ObjectsForHintAndPoses> _objAndPosList;

    template <class V>
    void Fields(V& v)
    {
        v("_sorvikEndMission", _endMission)("_objAndPosList", _objAndPosList);
    }

    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
};

} // namespace GameContents::DressUpBase
