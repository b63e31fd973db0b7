#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

class Quest_2_238_Controller;
class Quest_2_Controller;
class Quest_3_Controller;
class Quest_3_238_Controller;

// The hint finger of the dragon quests: shown with an animation looped on its first track while
// hints are allowed, and without a new animation while they are not.
class DragonHint : public Quests::WiredPiece {
public:
    static constexpr float kIdle = 8.0f;

    engine::Ref<engine::SceneObject> sliderFinger;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string tap, up, down, right, left;
    bool start = false;

    template <class V>
    void Fields(V& v)
    {
        v("sliderFinger", sliderFinger)("rigVisual", rigVisual)("tap", tap)("up", up)("down", down)("right", right)(
            "left", left);
    }

    void Animation(const std::string& clip);
    bool FingerShown() const;
    // Hints allowed, and no longer (the finger hides).
    void HelpStart() { start = true; }
    void HelpStop();

protected:
    void SetFinger(bool shown);
    void MoveFinger(engine::Vector3 position);
};

// The hints of the first dragon quest. Each request waits out `time` while hints are allowed and
// not paused; every running wait counts down the same `current`. The finger then stays with its
// gesture, or, at the feeding station, glides from a fruit to its mouth and starts over.
class Help235Controller : public DragonHint {
public:
    Help235Controller();

    static constexpr float kGlideLeg = 1.0f;
    static constexpr int kGlideLegs = 5;

    engine::Ref<Quest_2_Controller> quest_2;
    float num1 = 2.7f, num2 = 0.9f, num3 = -0.9f, num4 = -2.7f;
    engine::Ref<Quest_3_Controller> controller;
    engine::Ref<engine::Transform> abyss;
    bool pause = false;
    bool task1 = false, task21 = false, task22 = false, task3 = false;
    float time = kIdle;
    float current = 0;
    engine::Vector3 home{0, 10, 0};

    template <class V>
    void Fields(V& v)
    {
        DragonHint::Fields(v);
        v("quest_2", quest_2)("num1", num1)("num2", num2)("num3", num3)("num4", num4)("controller", controller)(
            "abyss", abyss)("time", time)("home", home);
    }

    void HelpReset();
    void PauseOn();
    void PauseOff() { pause = false; }
    void Help1();
    void Help21();
    void Help22();
    void Help3();
    void Task1() { task1 = true; }
    void Task21() { task21 = true; }
    void Task22() { task22 = true; }
    void Task3();
    bool Gliding() const { return _gliding; }

private:
    void Wire(bool on) override;
    // Answers through `ranOut`: true when the time ran out, false when hints were stopped or paused.
    engine::Routine Wait(bool* ranOut);
    engine::Routine Show(engine::Vector3 at, std::string clip, int task);
    engine::Routine Feed();
    bool _gliding = false;
};

// The hints of the dragon quest with the colour cannon, gear numbers and crystal cards: one idle
// countdown, restarted by every action, after which the finger shows the current move.
class Help238Controller : public DragonHint {
public:
    Help238Controller();

    static constexpr float kGlide = 1.0f;
    static constexpr int kGlideLoops = 5;
    static constexpr float kCardPause = 3.0f;
    static constexpr float kCardTurn = 0.4f;

    engine::Ref<Quest_2_238_Controller> quest_2_238_Controller;
    engine::Ref<engine::Transform> board;
    engine::Ref<Quest_3_238_Controller> quest_3_238_Controller;
    std::vector<engine::Ref<engine::Transform>> colors;
    std::vector<int> indexses{0, 1, 2, 3, 4, 5};

    bool task1 = false, task2 = false, task3 = false;
    int color = 0;
    engine::Vector2 curentPosition{};
    std::string currentAnimation;
    engine::Vector3 home{0, 10, 0};

    template <class V>
    void Fields(V& v)
    {
        DragonHint::Fields(v);
        v("quest_2_238_Controller", quest_2_238_Controller)("board", board)(
            "quest_3_238_Controller", quest_3_238_Controller)("colors", colors)("indexses", indexses);
    }

    void HelpStop();
    void HelpReset() { RestartCountdown(); }
    void Help1();
    void Task1() { task1 = true; }
    void NextColor(int c);
    void Help2();
    void Task2() { task2 = true; }
    void Next(int n);
    void Next1(int n) { Forget(n); }
    void Next2(int n) { Forget(n); }
    void Next1Add(int n) { indexses.push_back(n); }
    void Next2Add(int n) { indexses.push_back(n); }
    void False(int) {}
    void Help3();
    void Task3() { task3 = true; }

    bool Counting() const { return _cotask.IsRunning(); }
    bool Gliding() const { return _cotask2.IsRunning(); }

private:
    void Wire(bool on) override;
    void RestartCountdown();
    void ResetFingerAnimation();
    void Forget(int n);
    void Help3Later();
    engine::Routine Countdown();
    engine::Routine Glide();
    engine::Routine CardPause();
    engine::RoutineHandle _cotask, _cotask2;
};

// The hints of the items-holes-machine quest: a countdown of `helpTime` that shows the hand for
// one gesture and starts again, as long as hints are allowed; before the first allow, restart or
// stop the hand stands shown without a gesture.
class Help236Controller : public Quests::WiredPiece {
public:
    engine::Ref<engine::SceneObject> coursor;
    float helpTime = 8;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string tap, up, down, right, left;
    std::string currentAnimationReference;
    float currentTime = 0;
    bool start = false;
    bool stopTimer = false;
    bool task1 = false, task11 = false, task12 = false, task13 = false, task14 = false, task15 = false;
    bool task21 = false, task3 = false;
    bool task31 = false, task32 = false, task33 = false;

    template <class V>
    void Fields(V& v)
    {
        v("coursor", coursor)("helpTime", helpTime)("rigVisual", rigVisual)("tap", tap)("up", up)("down", down)(
            "right", right)("left", left);
    }

    void Allow();
    void Restart();
    void Stop();
    // Hints 1 and 11 to 15: tap or drag items 0 to 2 of the first station.
    void Hint(int hint);
    void Hint21();
    void Hint3();
    void ChooseMachinePart(int part);
    void TaskDone(int task);
    void Task3Done();
    bool HandShown() const;

protected:
    void Start() override { currentTime = helpTime; }
    void Update() override;

private:
    void Wire(bool on) override;
    void SetHand(bool shown);
    void Choose(engine::Vector3 at, const std::string& gesture);
    bool* Flag(int task);
    engine::Routine HideAfter(float seconds);
    template <int I>
    void HintAt()
    {
        Hint(I);
    }
    template <int I>
    void DoneAt()
    {
        TaskDone(I);
    }
};

// The hints of the keys-and-locks quest: the finger shows 8 s after the last restart or hint
// request and stays until the next one, at the keys, at the first strip still wrong, or at the
// return point of the colour holes.
class Help237Controller : public DragonHint {
public:
    static constexpr engine::Vector3 kPoint{-4, 2, 0};
    static constexpr engine::Vector3 kKeys{0, -2, 0};
    static constexpr float kStripX = 1.2f;
    static constexpr float kStripY[4] = {2.5f, 1.0f, -0.8f, -2.2f};

    bool task1 = false, task2 = false, task3 = false;
    bool task21 = false, task22 = false, task23 = false, task24 = false;
    bool breakTimer = false;
    bool stopTimer = false;
    engine::Vector3 curentPosition{};
    std::string currentAnimation;

    void HelpStart();
    void HelpStop();
    void HelpReset() { Restart(); }
    void Help1();
    void Help2();
    void Help3();
    void Task1() { task1 = true; }
    void Task2() { task2 = true; }
    void Task3() { task3 = true; }
    void StripDone(int n) { Strip(n, true); }
    void StripFalse(int n) { Strip(n, false); }

protected:
    // Heard from the start to the destruction, whether enabled or not.
    void Start() override { Hear(true); }
    void OnDestroy() override { Hear(false); }

private:
    void Hear(bool on);
    void Restart();
    void Strip(int n, bool done);
    engine::Routine Idle();
    engine::RoutineHandle _idle;
};

// The hint of the number code: each request waits 8 s on its own and shows the finger on the
// button to press next, unless hints were stopped or the child pressed within the last 800 ms.
class Help239Controller : public DragonHint {
public:
    static constexpr float kBreak = 0.8f;

    std::vector<engine::Ref<engine::Transform>> numbers, numbers2;
    bool breakTimer = false;
    bool task1 = false;
    bool nextNum = false;
    int number = 0;

    template <class V>
    void Fields(V& v)
    {
        DragonHint::Fields(v);
        v("numbers", numbers)("numbers2", numbers2);
    }

    void BreakTime();
    void Help1();
    void NextNum() { nextNum = true; }
    void Task1() { task1 = true; }
    void NextNums(int n) { number = n; }

private:
    void Wire(bool on) override;
    engine::Routine Wait();
    engine::Routine Break();
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
