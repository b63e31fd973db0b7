/*
 * Runs a watch-then-repeat game as a chain of routines and callbacks: a ball shows an order of
 * columns, and the player's taps make the walker jump them. GameMain owns the round and step
 * counters; a showing ends by enabling touch, and a tap disables it until the landing has been
 * judged. A right landing moves the step on, a wrong one sends the walker back and replays the
 * showing. Character reports landings through callbacks and keeps the column it stands on, which
 * GameMain compares with the target.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/WalkPath.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnsGame.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

using LessonTemplate::HintsManager;
using LessonTemplate::SoundManager;
using LessonTemplate::Sounds;
using LessonTemplate::VoiceOver;

namespace {
// Sounds carry no callback, so a missing SoundManager costs just the sound and the flow goes on.
void PlaySound(const engine::AudioClipPtr& clip)
{
    if (auto* manager = SoundManager::Inst()) manager->PlaySound(clip);
}

// `done` carries the game flow, such as the first showing after the intro, so with no VoiceOver it
// runs at once; without that branch the game would stop there.
void PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> done)
{
    if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(clip, true, false, dontHideMegaphoneOnce, std::move(done));
    else if (done) done();
}

// A borrowed pointer, null when there is no Sounds instance or its set is empty, so callers test
// it before use.
LessonTemplate::SoundsGen* Gen()
{
    auto* sounds = Sounds::Inst();
    return sounds ? sounds->G.get() : nullptr;
}

LessonTemplate::SoundsSpec* Spoken()
{
    auto* sounds = Sounds::Inst();
    return sounds ? sounds->S.get() : nullptr;
}

HintsManager* Hints() { return HintsManager::Inst(); }

const char* kNotOnColumn = "Not possible to jump on ground if character is not on the column";
} // namespace

// --- TaskInfo ---

ColumnControllerNew* TaskInfo::GetColumnByNumber(int n) const
{
    // Target lists count from 1 and the vector from 0, so number 3 reads index 2.
    // GameMain::StartCrtn fills the vector; until then every number gives null.
    if (n < 1 || n > int(_columnControllerList.size())) return nullptr;
    return _columnControllerList[std::size_t(n - 1)].Get();
}

// --- Character ---

bool Character::FacesLeft() const { return GetTransform()->LocalScale().x < 0; }

// Facing is the sign of the x scale. Taking the absolute value first keeps the size and makes
// repeated calls harmless: -0.5 stays -0.5 when facing left and becomes 0.5 when facing right.
void Character::Face(bool left)
{
    auto scale = GetTransform()->LocalScale();
    scale.x = left ? -std::abs(scale.x) : std::abs(scale.x);
    GetTransform()->SetLocalScale(scale);
}

// Entry 0 is the jump over one column, so a list needs five entries to reach from a ground to the
// far end of the row. A distance outside the list logs an error and gives an empty name, which
// callers take as no animation.
std::string Character::AnimAt(const std::vector<std::string>& list, int distance) const
{
    if (distance < 1 || distance > int(list.size())) {
        engine::Log::Error("Character: no jump animation over " + std::to_string(distance) + " columns");
        return {};
    }
    return list[std::size_t(distance - 1)];
}

float Character::CountTimeForJumpXMovement(int distance) const
{
    // A missing skeleton or end name counts as length 0 and leaves the 0.5 s base; an end
    // animation of 0.3 s gives a flight of 0.8 s.
    const auto* data = _skeletonA ? _skeletonA->GetSkeletonData() : nullptr;
    const auto end = AnimAt(_jumpEndAnimRefList, distance);
    return (data && !end.empty() ? data->AnimationDuration(end) : 0.0f) + 0.5f;
}

// Reports true after a landing, and false for the column already stood on, where no jump is made.
// The current column changes at the landing, so during the flight it still names the take-off
// column.
void Character::JumpOnColumn(ColumnControllerNew* column, std::function<void(bool)> done)
{
    if (!column) return;
    if (_currentCCOn.Get() == column) {
        if (done) done(false);
        return;
    }
    // The start ground counts as index -1: from there the column at index 2 is 3 away, just as
    // index 4 is from index 1. Only a target with a lower index turns the walker left.
    const int d = _currentCCOn ? std::abs(column->MyIndex - _currentCCOn->MyIndex) : column->MyIndex + 1;
    Face(_currentCCOn && _currentCCOn->MyIndex > column->MyIndex);
    engine::Ref<ColumnControllerNew> target(column);
    RealJump(d, column->GetTransform()->Position().x, [this, target, done = std::move(done)] {
        _currentCCOn = target;
        if (done) done(true);
    });
}

// Jumps back to the round's start ground, then clears the current column and faces right for the
// next try. When the walker is on no column it logs the error and still runs `done`, because the
// replay of the showing hangs on it.
void Character::JumpOnGroundWhereBegin(std::function<void()> done)
{
    try {
        if (!_currentCCOn) throw std::logic_error(kNotOnColumn);
        auto* task = GameMain::Inst() ? GameMain::Inst()->CurrentTask() : nullptr;
        const float x = task && task->startTrans ? task->startTrans->Position().x : GetTransform()->Position().x;
        Face(true);
        RealJump(_currentCCOn->MyIndex + 1, x, [this, done = std::move(done)] {
            _currentCCOn = nullptr;
            Face(false);
            if (done) done();
        });
    } catch (const std::logic_error& error) {
        // The flow goes on from where the walker stands rather than hanging on the error.
        engine::Log::Error(error.what());
        if (done) done();
    }
}

// Reads the finish ground from the current task, so it has to be called before the round counter
// moves on.
void Character::JumpOnGroundWhereEnd(std::function<void()> done)
{
    try {
        if (!_currentCCOn) throw std::logic_error(kNotOnColumn);
        auto* task = GameMain::Inst() ? GameMain::Inst()->CurrentTask() : nullptr;
        const float x = task && task->finishTrans ? task->finishTrans->Position().x : GetTransform()->Position().x;
        Face(false);
        // The finish ground counts as index 5 after a row of five: index 4 is 1 away and index 0
        // is 5 away. A row of another length would need another number here.
        RealJump(5 - _currentCCOn->MyIndex, x, [this, done = std::move(done)] {
            _currentCCOn = nullptr;
            if (done) done();
        });
    } catch (const std::logic_error& error) {
        engine::Log::Error(error.what());
        if (done) done();
    }
}

// The animations are queued on track 1 while the arc starts at the same moment, so `done` follows
// the arc's clock, not the end of the animations. A missing name drops just that animation; the
// move still happens.
void Character::RealJump(int distance, float targetX, std::function<void()> done)
{
    if (auto* state = _skeletonA ? _skeletonA->GetAnimationState() : nullptr) {
        const auto prepare = AnimAt(_jumpPrepareAnimRefList, distance);
        if (!prepare.empty()) state->SetAnimation(1, prepare, false);
        const auto action = AnimAt(_jumpActionAnimRefList, distance);
        if (!action.empty()) state->AddAnimation(1, action, false, 0);
        const auto end = AnimAt(_jumpEndAnimRefList, distance);
        if (!end.empty()) state->AddAnimation(1, end, false, 0);
    }
    if (auto* spoken = Spoken()) PlaySound(spoken->GetJumpSound());
    StartRoutine(JumpArc(targetX, CountTimeForJumpXMovement(distance), std::move(done)));
}

engine::Routine Character::JumpArc(float targetX, float flight, std::function<void()> done)
{
    _jumping = true;
    const auto start = GetTransform()->LocalPosition();
    float t = 0;
    while (t < flight) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        const float h = std::clamp(flight > 0 ? t / flight : 1.0f, 0.0f, 1.0f);
        // A quadratic curve from start.y towards the arc height and back, whose offset is weighted
        // by h once more below, so the top comes late and lower than kArcHeight. With start.y 0
        // the height is 6 * h * h * (1 - h): 0.75 at h = 0.5 and about 0.89 at its top, h = 2/3.
        const float b = (1 - h) * (1 - h) * start.y + 2 * h * (1 - h) * kArcHeight + h * h * start.y;
        GetTransform()->SetLocalPosition(
            {start.x + h * (targetX - start.x), start.y + h * (b - start.y), start.z * (1 - h)});
    }
    GetTransform()->SetLocalPosition({targetX, start.y, 0});
    // Cleared before `done`, because that callback can start the next jump, whose own flag would
    // otherwise be wiped.
    _jumping = false;
    if (done) done();
}

// The walk animation loops and is not stopped here; the caller's `done` settles what follows, idle
// at a round's start or hiding the walker at the house.
void Character::Walk(float x, float duration, std::function<void()> done)
{
    if (auto* state = _skeletonA ? _skeletonA->GetAnimationState() : nullptr) state->SetAnimation(1, "walk", true);
    engine::DOMoveX(GetTransform(), x, duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete(std::move(done));
}

// `moveTime` is written before the walk starts, so the caller can give the camera the same
// duration as soon as this returns. From x 4 to x 10 at speed 2 it is 3 s; a place to the left, or
// a speed not above 0, gives 0.
void Character::FreeMoveTillPlace(float x, std::function<void()> done, float& moveTime)
{
    moveTime = _walkSpeed > 0 ? std::max(0.0f, (x - GetTransform()->Position().x) / _walkSpeed) : 0.0f;
    Walk(x, moveTime, [this, done = std::move(done)] {
        if (auto* state = _skeletonA ? _skeletonA->GetAnimationState() : nullptr) state->SetAnimation(1, "idle", true);
        if (done) done();
    });
}

void Character::MoveTillHouse(std::function<void()> done, float& moveTime)
{
    // Without a house place the walk aims at the walker's own x, so its time is 0.
    const float x = _houseTrans ? _houseTrans->Position().x : GetTransform()->Position().x;
    moveTime = _walkSpeed > 0 ? std::max(0.0f, (x - GetTransform()->Position().x) / _walkSpeed) : 0.0f;
    Walk(x, moveTime, [done = std::move(done)] {
        if (auto* spoken = Spoken()) PlaySound(spoken->CelebrationSound());
        if (done) done();
    });
}

// --- CamMover ---

void CamMover::MoveForRound(int toRoundIndex, float moveTime)
{
    // Round 0 has no earlier place to measure from, so valid rounds run from 1 to the last entry,
    // and both places must be set.
    if (toRoundIndex < 1 || toRoundIndex >= int(_roundCamTransPoses.size()) || !_roundCamTransPoses[std::size_t(toRoundIndex)] ||
        !_roundCamTransPoses[std::size_t(toRoundIndex - 1)]) {
        engine::Log::Error("CamMover: no camera place for round " + std::to_string(toRoundIndex));
        return;
    }
    // Moves by the distance between two places instead of to the place, so camera and sky keep
    // their own offsets. Places at x 0 and x 18 shift both by 18.
    const float dx = _roundCamTransPoses[std::size_t(toRoundIndex)]->Position().x -
                     _roundCamTransPoses[std::size_t(toRoundIndex - 1)]->Position().x;
    for (auto* t : {_camTrans.Get(), _skyTrans.Get()})
        if (t) engine::DOMoveX(t, t->Position().x + dx, moveTime).SetEase(engine::Ease::InSine).SetLink(this);
}

void CamMover::MoveForEnd(float moveTime)
{
    if (!_camTrans || !_finalCamTransPos) return;
    // The camera goes exactly to the final place here, and the sky gets the same shift, measured
    // before the tween starts to change the camera's x.
    const float dx = _finalCamTransPos->Position().x - _camTrans->Position().x;
    engine::DOMoveX(_camTrans.Get(), _finalCamTransPos->Position().x, moveTime).SetEase(engine::Ease::Linear).SetLink(this);
    if (_skyTrans)
        engine::DOMoveX(_skyTrans.Get(), _skyTrans->Position().x + dx, moveTime).SetEase(engine::Ease::Linear).SetLink(this);
}

// --- Ball ---

void Ball::DeactivateAndDestroy()
{
    if (_myPs) _myPs->Stop(true);
    // The fade ends half a second later, when the ball may already be gone, so the callback holds
    // a Ref and tests it first.
    engine::Ref<engine::SceneObject> self(GetSceneObject());
    const bool fading = FadeBallToClearWhite(GetSceneObject(), 0.5f, [self] {
        if (self) engine::Object::Destroy(self.Get());
    });
    // With nothing to fade the callback was not started, so the ball has to be destroyed here.
    if (!fading) engine::Object::Destroy(GetSceneObject());
}

// --- House ---

void House::Start()
{
    // Time scale 0 holds the skeleton still until SetDone puts it back to 1; without that the
    // closing animation would not advance.
    if (_skeletonA) _skeletonA->SetTimeScale(0);
}

void House::SetDone()
{
    _done = true;
    if (!_skeletonA) return;
    _skeletonA->SetTimeScale(1);
    if (auto* state = _skeletonA->GetAnimationState()) {
        state->SetAnimation(0, "final", false);
        state->AddAnimation(0, "final-idle", true, 0);
    }
}

// --- GameMain ---

void GameMain::Awake()
{
    // The first instance stays and a later one destroys its own object. Start tests this again, so
    // a duplicate neither subscribes nor starts a second flow.
    if (s_inst && s_inst != this) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    s_inst = this;
}

void GameMain::Start()
{
    if (s_inst != this) return;
    Subscribe();
    StartRoutine(StartCrtn());
}

void GameMain::OnDestroy()
{
    Unsubscribe();
    // A duplicate going away must leave the first instance in place.
    if (s_inst == this) s_inst = nullptr;
}

void GameMain::Subscribe()
{
    _repeat.Subscribe();
}

void GameMain::Unsubscribe()
{
    _repeat.Unsubscribe();
}

void GameMain::EnableTouch(bool on)
{
    if (_input) _input->SetActive(on);
}

const TaskInfo* GameMain::CurrentTask() const
{
    return _currentRound >= 0 && _currentRound < int(_taskInfoList.size()) ? &_taskInfoList[std::size_t(_currentRound)]
                                                                             : nullptr;
}

engine::Transform* GameMain::GetStartTransForCurrentRound() const
{
    auto* task = CurrentTask();
    return task ? task->startTrans.Get() : nullptr;
}

engine::Transform* GameMain::GetEndTransForCurrentRound() const
{
    auto* task = CurrentTask();
    return task ? task->finishTrans.Get() : nullptr;
}

int GameMain::CurrentStandingColumnIndex() const
{
    auto* on = _character ? _character->CurrentCCOn() : nullptr;
    return on ? on->MyIndex : -1;
}

// Gives each round's columns their controllers, then lets the intro voice lead to the first
// showing. Touch and the hint timer are off before the voice plays; the showing turns both on at
// its end.
engine::Routine GameMain::StartCrtn()
{
    for (auto& task : _taskInfoList) {
        task.Initialize();
        for (std::size_t i = 0; i < task.columnGoList.size(); ++i) {
            auto* object = task.columnGoList[i].Get();
            if (!object) continue;
            auto* column = object->AddComponent<ColumnControllerNew>();
            task._columnControllerList.emplace_back(column);
            column->SetMe(int(i));
            column->SetForNewArchitecture();
        }
    }
    _currentRound = 0;
    if (auto* hints = Hints()) hints->ResetHintTimerAndPause();
    EnableTouch(false);
    if (_taskInfoList.empty()) {
        engine::Log::Error("GameMain: no rounds to play");
        co_return;
    }
    auto* spoken = Spoken();
    PlayVoice(spoken ? spoken->Intro() : nullptr, bool(_house), [this] { StartRoutine(ShowBallCrtn(_currentRound)); });
}

// Moves the ball along the points at an even speed in kFlightTime, whatever their length, and runs
// `touch` in the first frame from 0.85 s on, 0.15 s before the end. Arguments are taken by value
// because they must last across the waits. A ball destroyed in flight ends the routine early.
engine::Routine GameMain::FlyAlong(engine::Ref<Ball> ball, std::vector<engine::Vector3> points,
                                   std::function<void()> touch)
{
    std::vector<float> lengths;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        lengths.push_back((points[i] - points[i - 1]).Magnitude());
        total += lengths.back();
    }
    float counter = 0;
    // An empty `touch` counts as already done, so it is not called; the flight to the ground
    // passes none.
    bool touched = !touch;
    while (counter < kFlightTime) {
        co_await engine::NextFrame{};
        if (!ball) co_return;
        counter += engine::Time::DeltaTime();
        // The distance flown so far, used up segment by segment. With segments of 3 and 1, 0.875 s
        // gives 3.5: the first takes 3 and the ball stands halfway along the second.
        float along = std::min(counter / kFlightTime, 1.0f) * total;
        // The last point serves when no segment matches, as with a single point or a rounding
        // remainder; with no points the ball stays where it is.
        engine::Vector3 at = points.empty() ? ball->GetTransform()->Position() : points.back();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            // The length test keeps two equal neighbouring points from causing a division by zero.
            if (along <= lengths[i] && lengths[i] > 0) {
                at = points[i] + (points[i + 1] - points[i]) * (along / lengths[i]);
                break;
            }
            along -= lengths[i];
        }
        ball->GetTransform()->SetPosition(at);
        if (!touched && kFlightTime - counter <= kTouchBefore) {
            touched = true;
            touch();
        }
    }
    if (!touched) touch();
}

// Shows one round's whole order with touch off, then gives the turn to the player. It runs at the
// start of a round and again after each wrong landing.
engine::Routine GameMain::ShowBallCrtn(int round)
{
    EnableTouch(false);
    if (round < 0 || round >= int(_taskInfoList.size())) co_return;
    // Held by reference across the waits, so _taskInfoList must not be resized while a showing
    // runs.
    const TaskInfo& task = _taskInfoList[std::size_t(round)];
    auto* spoken = Spoken();
    const auto voices = spoken ? spoken->GetTaskSounds(round) : LessonTemplate::TaskSoundInfo{};
    PlayVoice(voices._taskSound1, true, nullptr);
    engine::Ref<Ball> ball(_ballPref ? engine::Instantiate(_ballPref.Get()) : nullptr);
    if (ball) ball->GetSceneObject()->SetActive(true);
    _ball = ball;
    for (std::size_t k = 0; k < task.targetColumnNumbersList.size(); ++k) {
        // A step without a path still takes its turn: the ball waits in place for the flight time
        // and the touch still highlights the column.
        const auto* path = k < task.targetColumnPathsList.size() && task.targetColumnPathsList[k]
                               ? task.targetColumnPathsList[k]->PathWaypoints()
                               : nullptr;
        std::vector<engine::Vector3> points = path ? *path : std::vector<engine::Vector3>{};
        if (points.empty()) engine::Log::Error("GameMain: no flight for step " + std::to_string(k + 1));
        if (ball && !points.empty()) ball->GetTransform()->SetPosition(points.front());
        auto* column = task.GetColumnByNumber(task.targetColumnNumbersList[k]);
        engine::Ref<ColumnControllerNew> target(column);
        const int step = int(k);
        // The flight made before the wait: GCC 12 destroys the temporaries of a co_await's
        // own expression twice (here the Refs in the call's arguments).
        engine::Routine flight = FlyAlong(ball, points, [target, step] {
            if (target) target->Highlight();
            if (auto* gen = Gen()) PlaySound(gen->BallTouchSound(step));
        });
        co_await std::move(flight);
    }
    if (ball) {
        // The ground path is joined to the spot where the last flight ended, so the ball glides to
        // its first waypoint instead of skipping there.
        std::vector<engine::Vector3> points{ball->GetTransform()->Position()};
        if (const auto* path = task.toGroundPath ? task.toGroundPath->PathWaypoints() : nullptr)
            points.insert(points.end(), path->begin(), path->end());
        engine::Routine down = FlyAlong(ball, points, nullptr);
        co_await std::move(down);
    }
    // Taps and the hint timer are live before the second voice starts, so the player need not hear
    // it out; the repetition button waits for its end.
    EnableTouch(true);
    if (auto* hints = Hints()) hints->UnpauseHintTimer();
    PlayVoice(voices._taskSound2, false, [] { GameEventManager::TriggerShowButtonRepetition(); });
    if (ball) ball->DeactivateAndDestroy();
    // Cleared while the ball may still be fading, so CurrentBall gives none from here on.
    _ball = nullptr;
}

// Touch goes off before the jump so that one landing is judged at a time.
void GameMain::ColumnClicked(ColumnControllerNew* column)
{
    if (_gameFinished || !_character) return;
    EnableTouch(false);
    if (auto* hints = Hints()) hints->ResetHintTimerAndPause();
    _character->JumpOnColumn(column, [this](bool made) { CheckJumpResult(made); });
}

void GameMain::CheckJumpResult(bool made)
{
    // No jump was made, so a second tap on the same column is no mistake: step and round stay as
    // they are.
    if (!made) {
        EnableTouch(true);
        return;
    }
    auto* task = CurrentTask();
    if (!task || _currentRoundStepIndex >= int(task->targetColumnNumbersList.size())) return;
    auto* target = task->GetColumnByNumber(task->targetColumnNumbersList[std::size_t(_currentRoundStepIndex)]);
    auto* on = _character->CurrentCCOn();
    // Compared by position in the row. With the order 2, 4, 1 and step 1, only a landing on column
    // 4, index 3, is right.
    if (on && target && on->MyIndex == target->MyIndex) {
        if (auto* gen = Gen()) PlaySound(gen->BallTouchSound(_currentRoundStepIndex));
        on->HighlightAsCorrect();
        if (auto* hints = Hints()) hints->HideHintBeingShown();
        NextStep();
        return;
    }
    if (auto* gen = Gen()) PlaySound(gen->incorrectSound);
    engine::Log::Info("revert step cotask");
    const int round = _currentRound;
    // The way back after a mistake: jump to the start ground, return to step 0 and show the full
    // order again, which gives touch back at its end. The wrong column takes this as a callback;
    // without a column it runs directly.
    auto back = [this, round] {
        if (!_character) return;
        _character->JumpOnGroundWhereBegin([this, round] {
            _currentRoundStepIndex = 0;
            StartRoutine(ShowBallCrtn(round));
        });
    };
    if (on) on->HighlightAsWrong(_character->GetTransform(), back);
    else back();
}

void GameMain::NextStep()
{
    // With three targets the steps are 0, 1 and 2, and reaching 3 ends the round.
    ++_currentRoundStepIndex;
    auto* task = CurrentTask();
    if (task && _currentRoundStepIndex < int(task->targetColumnNumbersList.size())) {
        if (auto* hints = Hints()) hints->UnpauseHintTimer();
        EnableTouch(true);
        return;
    }
    // Reset before either routine starts, since the next round begins at its first target.
    _currentRoundStepIndex = 0;
    if (_currentRound + 1 < int(_taskInfoList.size())) StartRoutine(MoveToNextRoundCrtn());
    else StartRoutine(MoveToFinishCrtn());
}

engine::Routine GameMain::MoveToNextRoundCrtn()
{
    co_await engine::WaitForSeconds{0.7f};
    auto* spoken = Spoken();
    PlayVoice(spoken ? spoken->GetTaskSounds(_currentRound)._taskSucessSound : nullptr, false, nullptr);
    engine::Log::Info("move to next round crtn");
    // The flag lives in this routine's frame, so the callback's reference stays valid while the
    // wait below keeps the routine suspended.
    bool landed = false;
    _character->JumpOnGroundWhereEnd([&landed] { landed = true; });
    co_await engine::WaitUntil{[&landed] { return landed; }};
    // The counter moves on after the landing, because the success voice and the jump read the
    // finished round's data, while the walk and camera below need the new round's.
    ++_currentRound;
    const int round = _currentRound;
    auto* start = GetStartTransForCurrentRound();
    float moveTime = 0;
    _character->FreeMoveTillPlace(start ? start->Position().x : _character->GetTransform()->Position().x,
                                  [this, round] { StartRoutine(ShowBallCrtn(round)); }, moveTime);
    if (_camMover) _camMover->MoveForRound(round, moveTime);
}

engine::Routine GameMain::MoveToFinishCrtn()
{
    // Set first so that ColumnClicked ignores taps from here on, even once touch is enabled again
    // at the end.
    _gameFinished = true;
    auto* spoken = Spoken();
    PlayVoice(spoken ? spoken->finishClip : nullptr, false, nullptr);
    bool landed = false;
    _character->JumpOnGroundWhereEnd([&landed] { landed = true; });
    co_await engine::WaitUntil{[&landed] { return landed; }};
    bool arrived = false;
    float moveTime = 0;
    engine::Ref<Character> walker = _character;
    _character->MoveTillHouse(
        [&arrived, walker] {
            arrived = true;
            if (walker) walker->GetSceneObject()->SetActive(false);
        },
        moveTime);
    if (_camMover) _camMover->MoveForEnd(moveTime);
    co_await engine::WaitUntil{[&arrived] { return arrived; }};
    if (_house) _house->SetDone();
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerFinish();
    EnableTouch(true);
}

void GameMain::RepetitionButtonHandler()
{
    // Unsubscribed while the voice plays, so further presses do not restart it; its callback
    // subscribes again and brings the button back. The phrase alone is repeated, not the ball's
    // flight.
    Unsubscribe();
    auto* spoken = Spoken();
    PlayVoice(spoken ? spoken->GetTaskSounds(_currentRound)._taskSound2 : nullptr, false, [this] {
        Subscribe();
        GameEventManager::TriggerShowButtonRepetition();
    });
}

bool GameMain::GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    auto* task = CurrentTask();
    if (!task || _currentRoundStepIndex >= int(task->targetColumnNumbersList.size())) return false;
    auto* column = task->GetColumnByNumber(task->targetColumnNumbersList[std::size_t(_currentRoundStepIndex)]);
    if (!column) return false;
    const auto p = column->GetTransform()->Position();
    // Start and end are the same point, the next column in the order, as the hint is for a tap and
    // not a drag. When this returns false neither has been written.
    start = end = {p.x, p.y};
    return true;
}

// --- PathSeparator ---

std::vector<engine::TweenAnimation*> PathSeparator::SeparateToSeveral()
{
    std::vector<engine::TweenAnimation*> parts;
    const auto* points = _dtp ? _dtp->PathWaypoints() : nullptr;
    if (!points) {
        engine::Log::Error("PathSeparator: no long path to cut");
        return parts;
    }
    const auto origin = _dtp->GetTransform()->Position();
    for (std::size_t k = 0; k < _siList.size(); ++k) {
        const auto& info = _siList[k];
        // Both ends are inclusive, so from 2 to 5 gives four points. A part outside the path is
        // skipped, so the result can be shorter than _siList, while the names keep each part's
        // list number.
        if (info.from < 0 || info.toIncl < info.from || info.toIncl >= int(points->size())) {
            engine::Log::Error("PathSeparator: part " + std::to_string(k + 1) + " lies outside the long path");
            continue;
        }
        auto* clone = engine::Instantiate(_dtp.Get(), _parentGo.Get());
        if (!clone) continue;
        clone->GetSceneObject()->SetName("pathPart_" + std::to_string(_taskNumber) + "_" + std::to_string(k + 1) + "_dtp");
        clone->GetTransform()->SetPosition((*points)[std::size_t(info.from)]);
        // Waypoints are stored less the clone's own move, so the first one equals the long path's
        // origin. With origin (1, 0) and a part starting at (4, 1), the shift is (3, 1) and a
        // point at (6, 2) is stored as (3, 1).
        const auto shift = clone->GetTransform()->Position() - origin;
        for (auto& entry : clone->tweens) {
            if (entry.kind != engine::TweenAnimation::Kind::Path) continue;
            entry.waypoints.clear();
            for (int j = info.from; j <= info.toIncl; ++j) entry.waypoints.push_back((*points)[std::size_t(j)] - shift);
        }
        parts.push_back(clone);
    }
    return parts;
}

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
