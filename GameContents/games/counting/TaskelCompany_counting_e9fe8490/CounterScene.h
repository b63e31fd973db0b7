#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::TaskelCompany_counting_e9fe8490 {

// What one counter scene changes in the common design: its voices by role (-1: the scene has
// none), its waits, its object counts and its buttons' small differences.
struct CounterSceneRow {
    std::string name;
    int voicesNeeded = 9;
    // After the first right answer, in the check: HideRepetition and this task voice.
    int firstRightVoice = 3;
    // The farm's second right answer, in the check: HideRepetition, HideMegaPhone and this voice.
    int secondRightVoiceInCheck = -1;
    // The wait before the switch: the length of this voice, else these seconds.
    int switchWaitVoice = 3;
    float switchWaitSeconds = 0;
    // The switch: its megaphone calls and its voice (a task voice when `switchVoiceIsTask`).
    bool switchHidesRepetition = true;
    bool switchShowsMegaphone = true;
    int switchVoice = 4;
    bool switchVoiceIsTask = false;
    // The lead-in to the second task: the wait, then the second task voice.
    int nextTaskWaitVoice = 4;
    int secondTaskVoice = 5;
    // The step before the end: a wait, then HideRepetition and a voice, then the wait of a voice.
    float endPreWaitSeconds = 0;
    int endVoice = 6;
    int endWaitVoice = 6;
    // The end's wait: the length of this voice, else these seconds.
    int endGameWaitVoice = -1;
    float endGameWaitSeconds = 0.5f;
    int belowVoice = 7;
    int aboveVoice = 8;
    // Objects covered by the out and remove sequences, per task, and their step times.
    int kFirst = 8;
    int kSecond = 9;
    float outStep = 0.15f;
    float removeStep = 0.25f;
    bool removes = true;
    bool stickGauge = false;
    // The plus button shows its pressed picture only below the task (not up to one above).
    bool plusPressedOnlyBelowTask = false;
    // A refused OK release still starts the OK button's unblocking.
    bool refusedOkUnblocks = false;
};

// The eight scenes of the module.
const std::vector<CounterSceneRow>& CounterSceneRows();
const CounterSceneRow* FindCounterSceneRow(const std::string& name);

class CucumberController;

// One countable object: its add, idle, out and remove animations and their sounds.
class AnimationObjects : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> objectSkeleton;
    std::string add, idle, outAnim, remove;
    int counter = 0;
    engine::Ref<CountingKit::SoundController> soundController;
    bool idleOn = false;

    template <class V>
    void Fields(V& v)
    {
        v("objectSkeleton", objectSkeleton)("add", add)("idle", idle)("outAnim", outAnim)("remove", remove)(
            "counter", counter)("soundController", soundController);
    }

    void Add();
    void Idle();
    void OutAnim();
    void Remove();
    void Enabled() {}

private:
    // Plays `name` once on track 0; `done` when it completes (null without a skeleton).
    void PlayOnce(const std::string& name, void (AnimationObjects::*done)());
};

// The fruit scene's stick gauge: one segment per object, a list per task.
class StickFixer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> stickImages, stickImages2;
    int counter = 0;
    engine::Ref<CucumberController> gameController;

    template <class V>
    void Fields(V& v)
    {
        v("stickImages", stickImages)("stickImages2", stickImages2)("gameController", gameController);
    }

    void FillStickImage();
    void NotFillStickImage();
    void RemoveAll();
    void DisAppear();

private:
    CucumberController* Controller();
    std::vector<engine::Ref<engine::Image>>& List(bool firstWhenProgressIsOne);
};

class ButtonPlus;
class ButtonMinus;
class ButtonOk;

// The scene controller: two tasks of building a count with plus and minus and checking it with OK.
class CucumberController : public engine::Behaviour {
public:
    const CounterSceneRow* row = nullptr;

    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaphone;
    int counter = 0;
    int progress = 0;
    int task = 0;
    int taskTwo = 0;
    std::vector<engine::Ref<AnimationObjects>> cucumberObjects, pepperObjects;
    engine::Ref<engine::SceneObject> okButton;
    bool isItFirstTask = true;
    engine::Ref<ButtonMinus> buttonMinus;
    engine::Ref<ButtonPlus> buttonPlus;
    engine::Ref<ButtonOk> buttonOk;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<StickFixer> stickFixer;
    // Optional: a card per task that shows the number asked for (and what to count), shown while
    // its task is asked, so a child who missed the voice still sees it.
    std::vector<engine::Ref<engine::SceneObject>> taskCards;
    bool isClickable = false;

    template <class V>
    void Fields(V& v)
    {
        v("soundController", soundController)("megaphone", megaphone)("task", task)("taskTwo", taskTwo)(
            "cucumberObjects", cucumberObjects)("pepperObjects", pepperObjects)("okButton", okButton)(
            "buttonMinus", buttonMinus)("buttonPlus", buttonPlus)("buttonOk", buttonOk)("hintController", hintController)(
            "stickFixer", stickFixer)("taskCards", taskCards);
    }

    bool IsClickable() const { return isClickable; }
    void SetIsClickable(bool value) { isClickable = value; }
    int Counter() const { return counter; }
    void SetCounter(int value) { counter = value; }
    int Progress() const { return progress; }
    int TaskOne() const { return task; }
    const CounterSceneRow& Row() const;

    void Add();
    void Remove();
    void Complete();
    void InitTapHelper();
    void MakeButtonsInteractable();
    void MakeButtonsNotInteractable();
    void AppearOkButton();
    void DisAppearOkButton();
    void OutObjects();
    void RemoveAll();
    bool Finished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlaySecondSound();
    engine::Routine PlayTask();
    engine::Routine CompleteLevel();
    engine::Routine PlayNextTask();
    engine::Routine EndGame();
    void HintOn(engine::Behaviour* button);
    void Sequence(float step, bool out);
    // The current task's list: the first until the switch, then the second.
    std::vector<engine::Ref<AnimationObjects>>& Objects() { return isItFirstTask ? cucumberObjects : pepperObjects; }
    AnimationObjects* ObjectAt(int index);
    float VoiceLength(int index) const;
    void CheckScene() const;
    // Shows the card of task `index` alone (-1: none).
    void ShowTaskCard(int index);
    bool _finished = false;
};

// The plus, minus and OK buttons: a press shows the pressed picture, a release does the work.
class CounterButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::shared_ptr<engine::Sprite> pressed, notPressed;
    engine::Ref<CucumberController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<StickFixer> stickFixer;
    const CounterSceneRow* row = nullptr;

    template <class V>
    void Fields(V& v)
    {
        v("pressed", pressed)("notPressed", notPressed)("gameController", gameController)(
            "soundController", soundController)("hintController", hintController)("stickFixer", stickFixer);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    virtual bool ShowsPressed(CucumberController& controller) const { return controller.IsClickable(); }
    void ShowPicture(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Routine TurnOffButton();
    engine::Routine TurnClickablerOn();
};

class ButtonPlus : public CounterButton {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    bool ShowsPressed(CucumberController& controller) const override;
};

class ButtonMinus : public CounterButton {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

class ButtonOk : public CounterButton {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Routine TurnOkOn();
};

} // namespace GameContents::TaskelCompany_counting_e9fe8490
