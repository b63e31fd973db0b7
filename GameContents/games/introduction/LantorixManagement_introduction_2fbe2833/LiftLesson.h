#pragma once
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/DirectionLesson.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// A figure of the lift lesson that goes up and comes down on its rig, and fades in (to its idle)
// and out.
class UpDownFigure : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    std::string down = "down", up = "up", idle = "idle";
    engine::Event<> OnDownEnded, OnUpEnded;

    void PlayAnimation(const std::string& animName, bool loop);
    virtual void Show();
    virtual void Hide();
    void Idle() { PlayAnimation(idle, true); }
};

// The gnome of the lift lesson's introduction: it flies up and comes down again.
class GnomAnimationState : public UpDownFigure {
public:
    std::string idle2 = "idle2";

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("down", down)("up", up)("idle", idle)("idle2", idle2);
    }

    void Up();
    void Down();
    void FlyIdle() { PlayAnimation(idle2, true); }
};

// The lift: it goes up and down with the boy inside, whose sound comes a few seconds in.
class LiftAnimationState : public UpDownFigure {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string downIdle = "down_idle", upIdle = "up_idle";

    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup)("animator", animator)("down", down)("up", up)("downIdle", downIdle)(
            "upIdle", upIdle)("idle", idle);
    }

    void Show() override;
    void Hide() override;
    void Up();
    void Down();
    void UpIdle() { PlayAnimation(upIdle, true); }
    void DownIdle() { PlayAnimation(downIdle, true); }

private:
    engine::Routine BoyAfter(float seconds);
};

// The up-and-down lesson: the gnome shows up and down, then the child sends the lift up with
// its up button and brings it down with the down button; a press that does not apply shakes.
class DirectionLiftGame : public DirectionLesson {
public:
    engine::Ref<PresentedLessonKit::LiftGameTeacher> teacher;
    engine::Ref<GnomAnimationState> gnom;
    engine::Ref<LiftAnimationState> lift;
    engine::Ref<engine::SceneObject> miniGame;
    engine::Ref<engine::Button> upButton, downButton;
    engine::Ref<engine::Image> upImage, downImage;
    std::shared_ptr<engine::Sprite> upDefault, upPressed, downDefault, downPressed;
    engine::Ref<CountingKit::HintDragController> helper;
    bool liftUp = false;
    bool isRuning = false;
    engine::Ref<engine::SceneObject> eSystem;

    template <class V>
    void Fields(V& v)
    {
        v("teacher", teacher)("gnom", gnom)("lift", lift)("miniGame", miniGame)("upButton", upButton)(
            "downButton", downButton)("upImage", upImage)("downImage", downImage)("upDefault", upDefault)(
            "upPressed", upPressed)("downDefault", downDefault)("downPressed", downPressed)("helper", helper)(
            "liftUp", liftUp)("isRuning", isRuning)("eSystem", eSystem);
    }

    // Blocks or allows the lesson's own touches: the raycasters of the lesson's scene, so that
    // the shell's controls (the back button) stay live.
    void EnableTouch(bool isOn);
    bool TouchEnabled() const { return _touch; }
    void LiftUp();
    void LiftDown();
    void InitHint();

protected:
    PresentedLessonKit::TeacherBase* Teacher() const override { return teacher.Get(); }
    void BeginTask() override { ShowGnom(); }
    void BeforeFinish() override { EnableTouch(true); }
    void OnDestroy() override;

private:
    void ShowGnom();
    void GnomUp();
    void GnomUpEnded();
    engine::Routine GnomComesDown();
    void GnomDownEnded();
    void StartMiniGame();
    void ShowRepeat1();
    void HideRepeat1();
    void UpArrived();
    void ActivateDownButton();
    void ShowRepeat2();
    void HideRepeat2();
    void FinishMiniGame();
    void BreakButton(engine::Transform* button, engine::Image* image, std::shared_ptr<engine::Sprite> normal);
    bool _touch = true;
};

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
