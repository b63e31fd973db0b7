#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/Mission.h"

#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::DressUpBase {

class NewInMo;

// The levels mission: all its items come in at once, it counts its right items and ends with the
// persons' end, the end voice and the finish, or switches on the next level.
class LevelsMission : public SorvikEndMission {
public:
    std::vector<engine::Ref<engine::SceneObject>> _items;
    engine::Ref<engine::SceneObject> _nextGame;

    template <class V>
    void Fields(V& v)
    {
        v("Score", Score)("_purpose", _purpose)("_time", _time)("_flightAnimation", _items)(
            "_animationPersons", _animationPersons)("_gameAudio", _gameAudio)("cursorHit", cursorHit)("_nextGame", _nextGame);
    }

    void Add() override;
    void Fly() override;
    void RepetitionButtonHandler();

protected:
    // Every level registers nothing of its own; a later level must not destroy itself.
    LessonTemplate::SecondInstance SecondInstanceRule() const override { return LessonTemplate::SecondInstance::StayUnregistered; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ItemsCrtn();
    engine::Routine LevelEndCrtn();
    engine::Routine FinishLevelCrtn();
    CountingKit::RepeatSubscription _repeat{this, &LevelsMission::RepetitionButtonHandler};
};

// The levels mission's clips; its numbered chain does nothing.
class LevelsGameAudio : public GameAudio {
public:
    bool _next = false;
    engine::Ref<engine::SceneObject> _game, _off;

    template <class V>
    void Fields(V& v)
    {
        v("endMission", endMission)("cursorHit", cursorHit)("_clip", _clip)("_next", _next)("_game", _game)("_off", _off)(
            "introClip", inroSound)("taskClip", taskSound)("outroClip", endSound)("putOnClothesClip", putOnClothesSound)(
            "_numberSound", _numberSound)("_tasks", _tasks);
    }

    void PlayTask() override {}

protected:
    void Start() override {}
    void OnDestroy() override {}
};

// A levels item: pressing, dragging and dropping belong to its drag-and-snap item; it comes in
// from its start height and answers the item's events.
class LevelsControll : public Controll {
public:
    engine::Ref<engine::Transform> _startingYTrans;
    engine::Ref<NewInMo> InMo;
    bool _onEnable = false;
    engine::Vector3 _baseScale{1, 1, 1};
    engine::Ref<CursorHit> _cursorHit;

    template <class V>
    void Fields(V& v)
    {
        v("_transform", _transform)("_startingYTrans", _startingYTrans)("InMo", InMo)("OnRight", OnRight)("OnFall", OnFall)(
            "_onEnable", _onEnable)("_cursorHit", _cursorHit);
    }

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnTriggerEnter2D(engine::Collider2D*) override {}
    void OnTriggerStay2D(engine::Collider2D*) override {}
    void OnTriggerExit2D(engine::Collider2D*) override {}
    void Right() override;
    void SubscribeToInMoEvents();
    void OnBeginSnapHandler(bool isCorrect);
    void OnSelectHandler();
    void OnDeselectHandler();

protected:
    void Awake() override {}
    void Start() override;
    void Update() override {}
};

} // namespace GameContents::DressUpBase
