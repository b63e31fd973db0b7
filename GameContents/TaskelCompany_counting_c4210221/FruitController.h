/*
 * Declares the controller that keeps the whole state of a drag-the-number scene and offers its
 * phases as public steps. Fields brings in the scene's objects and numbers, while the flags,
 * counter and progress start from their defaults and change during play. The class's own phases
 * only read counter and progress; callers move them on through SetCounter and SetProgress, then
 * call the next step. The row supplies what differs between scenes, with a fallback wherever it is
 * null.
 */
#pragma once
#include "GameContents/TaskelCompany_counting_c4210221/SceneRow.h"

#include "GameContents/counting_kit/HintControllers.h"
#include "GameContents/counting_kit/MegaPhoneController.h"
#include "GameContents/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::TaskelCompany_counting_c4210221 {

// Forward declarations are enough for the Refs and pointers here; code that uses the members of
// these types must include their headers.
class FruitTap;
class NumberDrag;
class NumberSlot;

using Cards = std::vector<engine::Ref<NumberDrag>>;
using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;
using Images = std::vector<engine::Ref<engine::Image>>;
using Objects = std::vector<engine::Ref<engine::SceneObject>>;

// The controller of a one-task drag-the-number scene: the voices between the phases, the three
// cards' numbers and backgrounds, the blocking of taps while a word plays, the idle hints and
// the end. What a scene changes comes from its row.
class FruitController : public engine::Behaviour {
public:
    // Not owned, and null until the scene's factory sets it, so each use has to allow for null.
    const SceneRow* row = nullptr;

    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaPhoneController;
    bool isIntroPlayed = false;
    // Ordered by value from 1 upwards, since dealing looks up number n at index n - 1.
    Pictures numberImages;
    Pictures backgroundImages;
    // Parallel to taskOneNumbers: the same index means the same card in both, and in the
    // background list too.
    Images draggableNumbersTaskOne;
    Images draggableNumberBackgroundTaskOne;
    Cards taskOneNumbers;
    // The number on the right card, and also the count when the row gives none.
    int taskOne = 0;
    int counter = 0;
    // Has two uses: 1 lets Complete run, and the value is also the index of the number clip that
    // WaitForCompletionNumber waits for.
    int progress = 0;
    std::vector<engine::Ref<FruitTap>> balls;
    Objects centeredFirstObjects;
    // True while a voice or number word is being waited out. This class only sets it; whoever
    // handles a tap has to ask IsBlockedButton.
    bool isBlockedButton = false;
    bool isItFirstTask = true;
    // Separate from isItFirstTask, because it is cleared when the task voice is started, while
    // isItFirstTask stays true and keeps the hints going.
    bool isItFirstTaskForSound = true;
    engine::Ref<CountingKit::HintDragController> hintDragController;
    engine::Ref<NumberSlot> firstSlot;

    template <class V>
    void Fields(V& v)
    {
        // The fruit list's key comes from the row, so the row must be set before the fields are
        // visited; otherwise the list is looked up as "balls".
        v("soundController", soundController)("megaPhoneController", megaPhoneController)("numberImages", numberImages)(
            "backgroundImages", backgroundImages)("draggableNumbersTaskOne", draggableNumbersTaskOne)(
            "draggableNumberBackgroundTaskOne", draggableNumberBackgroundTaskOne)("taskOneNumbers", taskOneNumbers)(
            "taskOne", taskOne)(ObjectListName(), balls)("centeredFirstObjects", centeredFirstObjects)(
            "hintDragController", hintDragController)("firstSlot", firstSlot);
    }

    bool IsBlockedButton() const { return isBlockedButton; }
    int Counter() const { return counter; }
    void SetCounter(int value) { counter = value; }
    int Progress() const { return progress; }
    void SetProgress(int value) { progress = value; }
    const Objects& CenteredFirstObjects() const { return centeredFirstObjects; }
    const Pictures& NumberImages() const { return numberImages; }
    const Cards& TaskOneNumbers() const { return taskOneNumbers; }
    bool IsItFirstTask() const { return isItFirstTask; }
    int TaskOne() const { return taskOne; }
    // The scene's count N.
    int Count() const;

    void ChangeDraggableNumbers(const Images& draggableNumbers, int task, const Cards& taskNumbers);
    void ChangeDraggableBackground(const Images& draggableNumbersBackground);
    void SetID(int id, int index, int index1, int index2, const Cards& taskNumbers);
    void MakeInteractable(const std::vector<engine::Ref<FruitTap>>& fruitTaps);
    void ScaleUpSings(const Objects& uiObjects, const Cards& taskNumbers);
    // Takes the cards by value because it outlives the call that starts it; a reference could
    // dangle after the first wait.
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
    // The pointer belongs to the row's string and is valid only as long as that row.
    const char* ObjectListName() const { return row ? row->objectList.c_str() : "balls"; }
    engine::Routine PlayTask();
    engine::Routine WaitForEnd();
    void HintTapValidator(const std::vector<engine::Ref<FruitTap>>& objectList);
    void HintDragValidator(const Cards& from, NumberSlot* to);
    // The wrong cards' pictures, by the scene's rule, from `working` (the right one already out).
    void DrawWrongNumbers(Pictures& working, const Images& faces, int task, int b, int c);
    void StopHint();
};

} // namespace GameContents::TaskelCompany_counting_c4210221
