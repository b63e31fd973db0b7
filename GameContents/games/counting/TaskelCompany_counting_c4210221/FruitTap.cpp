/*
 * Turns a tap on a counted object into a coloured, spoken and shown number, using the one counter
 * held by the controller. A tap passes only while the controller is unblocked and this object is
 * interactable, and it locks the object again at once. The tap that brings the counter to the
 * current task's count also starts a routine, which waits for a word's length, slides the group
 * aside and hands the cards to the controller's ScaleUpSings.
 */
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitTap.h"

#include "GameContents/kits/counting_kit/Clips.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

void FruitTap::Start()
{
    if (!hintTapController) hintTapController = engine::SceneObject::FindObjectOfType<CountingKit::HintDragController>();
    interactable = false;
    // The tap tweens the whole colour, alpha included, so a see-through tint from the scene
    // document would fade the object out.
    myColor.a = 1;
}

void FruitTap::OnPointerDown(engine::PointerEventData&)
{
    auto* controller = gameController.Get();
    if (!controller || controller->isBlockedButton || !interactable) return;
    if (isPressed && row && row->flow == TaskFlow::TwoTasksLong) return;
    isPressed = true;
    if (hintTapController) hintTapController->StopHint();
    interactable = false;
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) engine::DOColor(image, myColor, 0.5f);

    // The old count is the zero-based index of the word to speak: on the fifth tap spoken is 4,
    // the counter becomes 5 and the picture shown is numberImages[4].
    const int spoken = controller->counter;
    controller->counter = spoken + 1;
    if (soundController) soundController->PlayNumber(spoken);
    controller->isItFirstTaskForSound = true;

    const int task = controller->CurrentTask();
    const int count = controller->TaskCount(task);
    if (task >= 0 && controller->counter < count) StartRoutine(controller->InitTapHint());
    ShowNumberPicture(controller->counter);
    // Equality, not "at least", lets the slide start once; a later tap that takes the counter past
    // the count still speaks but moves nothing.
    if (task >= 0 && controller->counter == count) {
        if (hintTapController) hintTapController->StopHint();
        StartRoutine(MoveToTheDestination(task));
    }
}

void FruitTap::ShowNumberPicture(int number)
{
    auto* controller = gameController.Get();
    auto* own = GetTransform();
    if (own->ChildCount() == 0) {
        engine::Log::Warning("[FruitTap] " + GetSceneObject()->Name() + " has no number label");
        return;
    }
    // Taps past the group's count go on counting; what lies beyond the pictures is left out.
    if (number < 1 || number > int(controller->numberImages.size())) {
        engine::Log::Warning("[FruitTap] no number picture for " + std::to_string(number));
        return;
    }
    auto* label = own->GetChild(0)->GetSceneObject();
    if (auto* image = label->GetComponent<engine::Image>()) image->SetSprite(controller->numberImages[size_t(number - 1)]);
    label->SetActive(true);
}

engine::Routine FruitTap::MoveToTheDestination(int task)
{
    auto* controller = gameController.Get();
    const int reached = controller->counter;
    // With 13 reached, the last spoken word has index 12; a row with groupWaitsPastLastWord waits
    // for the length of index 13 instead.
    const int word = row && row->groupWaitsPastLastWord ? reached : reached - 1;
    co_await engine::WaitForSeconds{soundController ? CountingKit::LengthOf(soundController->Numbers(), word) : 0.0f};
    // Where each task's group settles; the three-task scene's first object moves by itself.
    const TaskFlow flow = row ? row->flow : TaskFlow::OneTask;
    static const engine::Vector3 kDestinations[] = {{-217, 89, 0}, {-219, 87, 0}, {-232, 91, 0}};
    // One-task scenes settle at the third entry; the others index by task, which the caller has
    // checked is not -1.
    const engine::Vector3 to = flow == TaskFlow::OneTask ? kDestinations[2] : kDestinations[task];
    engine::Transform* moving = flow == TaskFlow::ThreeTasks && task == 0 ? GetTransform() : GetTransform()->Parent();
    if (moving) engine::DOLocalMove(moving, to, 1.0f).SetEase(engine::Ease::OutBack);
    // Fetched again because the controller may have gone during the wait.
    auto* c = gameController.Get();
    if (!c) co_return;
    // The two-task scenes hand over the controller's cards of the task.
    const bool controllerCards = flow == TaskFlow::TwoTasks || flow == TaskFlow::TwoTasksLong;
    c->ScaleUpSings(uiObjects, controllerCards ? c->tasks[size_t(task)].cards : taskNumbers);
}
} // namespace GameContents::TaskelCompany_counting_c4210221
