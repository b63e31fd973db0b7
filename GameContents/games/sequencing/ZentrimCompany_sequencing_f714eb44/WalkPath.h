#pragma once
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnControllerNew.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenAnimation.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

// One round of the walk: the order to tap (column numbers from 1), the ball's flight onto each
// step's column and down to the ground, the row of five columns and its two grounds.
struct TaskInfo {
    std::vector<int> targetColumnNumbersList;
    std::vector<engine::Ref<engine::TweenAnimation>> targetColumnPathsList;
    engine::Ref<engine::TweenAnimation> toGroundPath;
    std::vector<engine::Ref<engine::SceneObject>> columnGoList;
    engine::Ref<engine::Transform> startTrans, finishTrans;
    std::vector<engine::Ref<ColumnControllerNew>> _columnControllerList;

    template <class V>
    void Fields(V& v)
    {
        v("targetColumnNumbersList", targetColumnNumbersList)("targetColumnPathsList", targetColumnPathsList)(
            "toGroundPath", toGroundPath)("columnGoList", columnGoList)("startTrans", startTrans)(
            "finishTrans", finishTrans);
    }

    void Initialize() { _columnControllerList.clear(); }
    // Column `n` counted from 1; none outside the row.
    ColumnControllerNew* GetColumnByNumber(int n) const;
};

// The walker: jumps in an arc onto columns and down to the grounds, walks to places.
class Character : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> _skeletonA;
    std::vector<std::string> _jumpActionAnimRefList, _jumpPrepareAnimRefList, _jumpEndAnimRefList;
    engine::Ref<engine::Transform> _houseTrans;
    float _walkSpeed = 1;
    engine::Ref<ColumnControllerNew> _currentCCOn;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonA", _skeletonA)("_jumpActionAnimRefList", _jumpActionAnimRefList)(
            "_jumpPrepareAnimRefList", _jumpPrepareAnimRefList)("_jumpEndAnimRefList", _jumpEndAnimRefList)(
            "_houseTrans", _houseTrans)("_walkSpeed", _walkSpeed);
    }

    static constexpr float kArcHeight = 3.0f;

    float WalkSpeed() const { return _walkSpeed; }
    ColumnControllerNew* CurrentCCOn() const { return _currentCCOn.Get(); }
    bool FacesLeft() const;

    void JumpOnColumn(ColumnControllerNew* column, std::function<void(bool)> done);
    void JumpOnGroundWhereBegin(std::function<void()> done);
    void JumpOnGroundWhereEnd(std::function<void()> done);
    void RealJump(int distance, float targetX, std::function<void()> done);
    // The flight time of a jump over `distance` columns: its end animation's length + 0.5 s.
    float CountTimeForJumpXMovement(int distance) const;
    void FreeMoveTillPlace(float x, std::function<void()> done, float& moveTime);
    void MoveTillHouse(std::function<void()> done, float& moveTime);
    bool Jumping() const { return _jumping; }

private:
    void Face(bool left);
    std::string AnimAt(const std::vector<std::string>& list, int distance) const;
    engine::Routine JumpArc(float targetX, float flight, std::function<void()> done);
    void Walk(float x, float duration, std::function<void()> done);

    bool _jumping = false;
};

// The camera and the sky that travels with it.
class CamMover : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _character, _camTrans;
    std::vector<engine::Ref<engine::Transform>> _roundCamTransPoses;
    engine::Ref<engine::Transform> _finalCamTransPos, _skyTrans;

    template <class V>
    void Fields(V& v)
    {
        v("_character", _character)("_camTrans", _camTrans)("_roundCamTransPoses", _roundCamTransPoses)(
            "_finalCamTransPos", _finalCamTransPos)("_skyTrans", _skyTrans);
    }

    void MoveForRound(int toRoundIndex, float moveTime);
    void MoveForEnd(float moveTime);
};

// The demonstration ball: its trail and the picture faded at the end.
class Ball : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _myPs;

    template <class V>
    void Fields(V& v)
    {
        v("_myPs", _myPs);
    }

    // Stops the trail, fades to clear white over 0.5 s, then goes.
    void DeactivateAndDestroy();
};

// The goal: frozen until the walker arrives, then its closing animation.
class House : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> _skeletonA;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonA", _skeletonA);
    }

    void SetDone();
    bool Done() const { return _done; }

protected:
    void Start() override;

private:
    bool _done = false;
};

// The walk-the-path game: the ball shows an order, the walker jumps the columns in it, round
// after round, then walks into the house; its entry and flow.
class GameMain : public engine::Behaviour, public LessonTemplate::IHintGetter {
public:
    std::vector<TaskInfo> _taskInfoList;
    engine::Ref<engine::SceneObject> _input;
    engine::Ref<Character> _character;
    engine::Ref<Ball> _ballPref;
    engine::Ref<CamMover> _camMover;
    engine::Ref<House> _house;

    template <class V>
    void Fields(V& v)
    {
        v("_taskInfoList", _taskInfoList)("_input", _input)("_character", _character)("_ballPref", _ballPref)(
            "_camMover", _camMover)("_house", _house);
    }

    static GameMain* Inst() { return s_inst; }
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kTouchBefore = 0.15f;

    bool GameFinished() const { return _gameFinished; }
    int CurrentRound() const { return _currentRound; }
    int CurrentStep() const { return _currentRoundStepIndex; }
    int CurrentStandingColumnIndex() const;
    void ColumnClicked(ColumnControllerNew* column);
    bool GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint) override;
    engine::Transform* GetStartTransForCurrentRound() const;
    engine::Transform* GetEndTransForCurrentRound() const;
    const TaskInfo* CurrentTask() const;
    // The demonstration ball in flight; none between showings.
    Ball* CurrentBall() const { return _ball.Get(); }
    bool TouchEnabled() const { return _input && _input->ActiveSelf(); }
    void RepetitionButtonHandler();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartCrtn();
    engine::Routine ShowBallCrtn(int round);
    engine::Routine FlyAlong(engine::Ref<Ball> ball, std::vector<engine::Vector3> points, std::function<void()> touch);
    void CheckJumpResult(bool made);
    void NextStep();
    engine::Routine MoveToNextRoundCrtn();
    engine::Routine MoveToFinishCrtn();
    void EnableTouch(bool on);
    void Subscribe();
    void Unsubscribe();

    static inline GameMain* s_inst = nullptr;
    int _currentRound = 0;
    int _currentRoundStepIndex = 0;
    bool _gameFinished = false;
    CountingKit::RepeatSubscription _repeat{this, &GameMain::RepetitionButtonHandler};
    engine::Ref<Ball> _ball;
};

// An authoring aid: cuts one long path into the parts a round's flights use.
class PathSeparator : public engine::Behaviour {
public:
    struct SeparateInfo {
        int from = 0, toIncl = 0;
        template <class V>
        void Fields(V& v)
        {
            v("from", from)("toIncl", toIncl);
        }
    };
    std::vector<SeparateInfo> _siList;
    engine::Ref<engine::TweenAnimation> _dtp;
    engine::Ref<engine::Transform> _parentGo;
    int _taskNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_siList", _siList)("_dtp", _dtp)("_parentGo", _parentGo)("_taskNumber", _taskNumber);
    }

    // The parts made, in `_siList` order.
    std::vector<engine::TweenAnimation*> SeparateToSeveral();
};

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
