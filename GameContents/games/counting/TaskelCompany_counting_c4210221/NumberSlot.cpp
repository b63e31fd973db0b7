/*
 * Judges the cards brought to a slot by comparing ids. The right card is taken as soon as the
 * pointer enters, while it is still being dragged, whereas a wrong one is marked only when
 * dropped, and NumberDrag::Dropped acts on that mark. Taking a card locks it, fades the slot's own
 * pictures, starts the delayed clearing of the task's other cards and centring of its objects, and
 * reports progress to the controller.
 */
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberDrag.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/DraggedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

engine::Vector3 NumberSlot::GetPosition() const { return GetTransform()->Position(); }

void NumberSlot::MakeChildObjectsFade()
{
    if (auto* frame = GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(frame, 0.0f, 0.5f);
    auto* t = GetTransform();
    if (t->ChildCount() == 0) return;
    if (auto* mark = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(mark, 0.0f, 0.5f);
}

void NumberSlot::OnDrop(engine::PointerEventData& eventData)
{
    auto* card = CountingKit::DraggedItem<NumberDrag>(eventData);
    // A matching card is the business of OnPointerEnter, so dropping it here earns no wrong sound.
    if (!card || card->id == id) return;
    if (soundController) soundController->PlayWrongSound();
    card->isWrong = true;
}

void NumberSlot::OnPointerEnter(engine::PointerEventData& eventData)
{
    auto* card = CountingKit::DraggedItem<NumberDrag>(eventData);
    if (!card || !card->interactable || card->id != id) return;
    if (soundController) soundController->PlayCorrectSound();
    auto* t = card->GetTransform();
    // Keeping the world position leaves the card under the finger, so the local move to zero below
    // is a visible slide into the slot.
    t->SetParent(GetTransform(), true);
    card->interactable = false;
    // Must be set before the finger lifts, since Dropped checks it to decide whether the card
    // stays.
    card->isTouched = true;
    MakeChildObjectsFade();
    auto* controller = gameController.Get();
    if (const int task = controller ? controller->CurrentTask() : -1; task >= 0) {
        const Objects& list = controller->tasks[size_t(task)].centred;
        // Starts one routine per centred object. An index past the list, or an empty entry, still
        // starts one, with an empty reference.
        auto entry = [&](size_t i, bool itsParent) {
            engine::Ref<engine::SceneObject> centred;
            if (i < list.size() && list[i]) {
                centred = list[i];
                if (itsParent && list[i]->GetTransform()->Parent()) centred = list[i]->GetTransform()->Parent()->GetSceneObject();
            }
            StartRoutine(WaitForCorrectSoundFirst(controller->tasks[size_t(task)].cards, centred));
        };
        // The three-task scene centres the group of its later tasks and two more of their objects.
        if (row && row->flow == TaskFlow::ThreeTasks && task > 0) {
            // Task 1 centres the parent of entry 0 and entries 2 and 3; task 2 centres the parent
            // of entry 0 and entries 3 and 4.
            entry(0, true);
            entry(task == 1 ? 2 : 3, false);
            entry(task == 1 ? 3 : 4, false);
        } else {
            for (size_t i = 0; i < 3; ++i) entry(i, false);
        }
    }
    if (hintDragController) hintDragController->StopHint();
    engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.25f).OnComplete([t] {
        engine::DOScale(t, engine::Vector3(0.95f, 0.95f, 0), 0.25f).OnComplete([t] {
            engine::DOScale(t, engine::Vector3(1.05f, 1.05f, 1.05f), 0.25f);
        });
    });
    card->SetEnabled(false);
    if (controller) {
        // Progress is raised first so that Complete sees this answer counted.
        controller->progress += 1;
        controller->Complete();
    }
    // The two-task scenes' answered slot takes nothing more.
    if (row && (row->flow == TaskFlow::TwoTasks || row->flow == TaskFlow::TwoTasksLong)) SetEnabled(false);
}

// Both parameters are taken by value because the routine outlives the call that started it.
// OnPointerEnter starts it three times, so MoveOtherNumbersDown also runs three times for one
// answer.
engine::Routine NumberSlot::WaitForCorrectSoundFirst(Cards taskNumbers, engine::Ref<engine::SceneObject> centered)
{
    co_await engine::WaitForSeconds{soundController ? CountingKit::LengthOf(soundController->Sounds(), 2) : 0.0f};
    if (auto* controller = gameController.Get()) {
        controller->MoveOtherNumbersDown(taskNumbers);
        controller->MoveCenteredObjects(centered.Get());
    }
}

} // namespace GameContents::TaskelCompany_counting_c4210221
