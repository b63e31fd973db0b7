#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace GameContents::Quests {

// The hint finger. Each hint places the finger, waits out the idle countdown and shows the finger
// unless its task is done meanwhile. The countdown is shared: every waiting hint takes the frame's
// time off the one `current`, so hints waiting together end together.
class HelpController : public WiredPiece {
public:
    explicit HelpController(PonyQuestProfilePtr profile);

    static constexpr float kRepitDelay = 1.0f;

    // The pause before a finger shows, and before it fades in (real time).
    static constexpr float kShowPause = 0.1f;
    static constexpr float kFadePause = 0.5f;
    static constexpr float kFadeTime = 0.1f;

    engine::Ref<engine::SceneObject> sliderFinger;
    engine::Ref<engine::RectTransform> point;
    engine::Ref<engine::RectTransform> quest1Transform, quest2Transform, quest3BeeTransform, quest3Transform;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string tap, up, down, right;
    bool start = true;
    bool task1 = false, task2 = false, task3 = false, task4 = false;
    bool task2_2 = false, task5 = false, task6 = false, task7 = false;
    bool ckick = false;
    bool isReturn = false;
    float time = 8;
    float current = 0;

    template <class V>
    void Fields(V& v)
    {
        v("sliderFinger", sliderFinger)("point", point)("rigVisual", rigVisual)("tap", tap)("up", up)("down", down)("right", right)(
            "start", start)("time", time)("quest1Transform", quest1Transform)("quest2Transform", quest2Transform)(
            "quest3BeeTransform", quest3BeeTransform)("quest3Transform", quest3Transform);
    }

    // Starts the hint numbered `index` of the profile's table.
    void Hint(int index);
    void HelpSliderTrcack() { Hint(0); }
    void HelpSliderDownPinck() { Hint(1); }
    void HelpTup() { Hint(2); }
    void HelpSliderDownOrange() { Hint(3); }
    void HelpReset();
    void HelpStart() { start = true; }
    void HelpStop();
    void FlyBee();
    void Task1() { task1 = true; }
    void Task2() { task2 = true; }
    void Task3() { task3 = true; }
    void Task4() { task4 = true; }
    void RepitClick();
    void AnimClick() { Show(FingerAnimation::Tap); }
    void AnimUp() { Show(FingerAnimation::Up); }
    void AnimOrange() { Show(FingerAnimation::Down); }

    // Task 22 is the second station's bridge hint.
    bool TaskDone(int task) const;
    void SetTask(int task);
    bool FingerShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Wire(bool on) override;
    engine::Routine HintRoutine(HintEntry hint);
    engine::Routine Timer();
    template <int I>
    void HintAt()
    {
        Hint(I);
    }
    template <int I>
    void TaskAt()
    {
        SetTask(_profile->taskFlags[I].task);
    }
    template <int I>
    void TaskAtHole(engine::Transform*)
    {
        SetTask(_profile->taskFlags[I].task);
    }
    void WireHints(bool on);
    void WireFlags(bool on);
    bool _timerOk = false;
    // Task flags numbered from 100 on (a profile's own numbering).
    bool _moreTasks[64] = {};
    void Place(engine::Vector3 position);
    void SetFinger(bool shown);
    void Show(FingerAnimation animation);
    engine::Routine ShowAtStation(HintEntry hint);
    engine::RectTransform* Station(int index) const;

    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests
