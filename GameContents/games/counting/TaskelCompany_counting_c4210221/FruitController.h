#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/SceneRow.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <array>
#include <memory>
#include <vector>

namespace GameContents::TaskelCompany_counting_c4210221 {

class FruitTap;
class NumberDrag;
class NumberSlot;

using Cards = std::vector<engine::Ref<NumberDrag>>;
using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;
using Images = std::vector<engine::Ref<engine::Image>>;
using Objects = std::vector<engine::Ref<engine::SceneObject>>;
using Taps = std::vector<engine::Ref<FruitTap>>;

// What one task of a scene holds: its objects, its three cards with their faces and
// backgrounds, its number, its slot, its centred objects and its panel.
struct CountingTask {
    Images faces, backgrounds;
    Cards cards;
    int number = 0;
    Taps objects;
    Objects centred;
    engine::Ref<NumberSlot> slot;
    engine::Ref<engine::SceneObject> panel;
};

// The controller of a drag-the-number scene: the voices between the phases, the three cards'
// numbers and backgrounds per task, the blocking of taps while a word plays, the idle hints,
// the switch between tasks behind the fader and the end. What a scene changes comes from its row.
class FruitController : public engine::Behaviour {
public:
    const SceneRow* row = nullptr;

    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaPhoneController;
    bool isIntroPlayed = false;
    Pictures numberImages;
    Pictures backgroundImages;
    std::array<CountingTask, 3> tasks;
    int counter = 0;
    int progress = 0;
    bool isBlockedButton = false;
    bool isItFirstTask = true;
    bool isItSecondTask = false;
    bool isItThirdTask = false;
    bool isItFirstTaskForSound = true;
    engine::Ref<CountingKit::HintDragController> hintDragController;
    engine::Ref<engine::Image> fader;
    int sceneNumber = 0;

    // Task one under the names its scenes give it.
    Images& draggableNumbersTaskOne = tasks[0].faces;
    Images& draggableNumberBackgroundTaskOne = tasks[0].backgrounds;
    Cards& taskOneNumbers = tasks[0].cards;
    int& taskOne = tasks[0].number;
    Taps& balls = tasks[0].objects;
    Objects& centeredFirstObjects = tasks[0].centred;
    engine::Ref<NumberSlot>& firstSlot = tasks[0].slot;

    template <class V>
    void Fields(V& v)
    {
        static constexpr const char* kOrdinal[] = {"One", "Two", "Three"};
        static constexpr const char* kCentred[] = {"centeredFirstObjects", "centeredSecondObjects", "centeredThirdObjects"};
        static constexpr const char* kSlot[] = {"firstSlot", "secondSlot", "thirdSlot"};
        v("soundController", soundController)("megaPhoneController", megaPhoneController)("numberImages", numberImages)(
            "backgroundImages", backgroundImages);
        const int count = row ? row->Tasks() : 1;
        for (int t = 0; t < count; ++t) {
            const std::string n = kOrdinal[t];
            CountingTask& task = tasks[size_t(t)];
            v(("draggableNumbersTask" + n).c_str(), task.faces)(("draggableNumberBackgroundTask" + n).c_str(),
                                                                 task.backgrounds)(("task" + n + "Numbers").c_str(),
                                                                                   task.cards)(
                ("task" + n).c_str(), task.number)(ObjectListName(t), task.objects)(kCentred[t], task.centred)(
                kSlot[t], task.slot);
            if (count > 1) v(("task" + n + "Panel").c_str(), task.panel);
        }
        v("hintDragController", hintDragController);
        if (count > 1) v("fader", fader);
        if (row && row->recolours) v("sceneNumber", sceneNumber);
    }

    bool IsBlockedButton() const { return isBlockedButton; }
    int Counter() const { return counter; }
    void SetCounter(int value) { counter = value; }
    int Progress() const { return progress; }
    void SetProgress(int value) { progress = value; }
    const Objects& CenteredFirstObjects() const { return tasks[0].centred; }
    const Pictures& NumberImages() const { return numberImages; }
    const Cards& TaskOneNumbers() const { return tasks[0].cards; }
    const Cards& TaskTwoNumbers() const { return tasks[1].cards; }
    bool IsItFirstTask() const { return isItFirstTask; }
    bool IsItSecondTask() const { return isItSecondTask; }
    bool IsItThirdTask() const { return isItThirdTask; }
    int TaskOne() const { return tasks[0].number; }
    int TaskTwo() const { return tasks[1].number; }
    // The scene's count N (one-task scenes).
    int Count() const;
    // The current task (0, 1 or 2), by its flag; -1 with none set.
    int CurrentTask() const;
    // How many objects task `task` counts.
    int TaskCount(int task) const;

    void ChangeDraggableNumbers(const Images& draggableNumbers, int task, const Cards& taskNumbers);
    void ChangeDraggableBackground(const Images& draggableNumbersBackground);
    void SetID(int id, int index, int index1, int index2, const Cards& taskNumbers);
    void MakeInteractable(const Taps& fruitTaps);
    void ScaleUpSings(const Objects& uiObjects, const Cards& taskNumbers);
    engine::Routine TurnOnNumbers(Cards taskNumbers);
    void MoveOtherNumbersDown(const Cards& taskNumbers);
    void MoveCenteredObjects(engine::SceneObject* sceneObject);
    void Complete();
    void TurnOffNumbers(const Cards& numbers);
    engine::Routine InitTapHint();
    void InitTapHelper();
    engine::Routine InitDragHint();
    void InitDragHelper();
    engine::Routine WaitForCompletionNumber();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const char* ObjectListName(int task) const
    {
        return row && task < row->Tasks() ? row->objectLists[size_t(task)].c_str() : "balls";
    }
    TaskFlow Flow() const { return row ? row->flow : TaskFlow::OneTask; }
    engine::Routine PlayTask();
    engine::Routine WaitForEnd(int closingVoice);
    void HintTapValidator(const Taps& objectList);
    void HintDragValidator(const Cards& from, NumberSlot* to);
    // The wrong cards' pictures, by the scene's rule, from `working` (the right one already out).
    void DrawWrongNumbers(Pictures& working, const Images& faces, int task, int b, int c);
    void StopHint();
    // The two-task scenes' opening and task voices.
    void OpenTwoTasks();
    engine::Routine WaitForSubTaskOne();
    engine::Routine WaitForSubTask();
    // The end of a task that another follows: its objects fade, then the fader brings the next.
    engine::Routine DisAppearObjects(int task, float waitTime);
    engine::Routine FadeTask(int next, float time);
    void BeginTask(int next);
    void AfterFader(int next);
    void Recolour(int task);
    bool _openingStarted = false;
};

} // namespace GameContents::TaskelCompany_counting_c4210221
