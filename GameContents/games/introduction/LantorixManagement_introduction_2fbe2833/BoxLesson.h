#pragma once
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/DirectionLesson.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// The box with the bear that jumps into it.
class DirectionsBoxHandler : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> bear;
    engine::Ref<engine::Transform> placeholder;
    float jumpPower = 10;
    float duration = 1;
    int numJump = 10;
    engine::Event<> OnJumpCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup)("bear", bear)("placeholder", placeholder)("jumpPower", jumpPower)(
            "duration", duration)("numJump", numJump);
    }

    void Show();
    void Hide();
    void Jump();

private:
    engine::Routine BehindAfterAWhile();
};

// The basket: its slots are handed out in order, one per apple that arrives.
class BoxDragTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::Ref<engine::Transform>> placeholders;
    int currentPlaceholder = 0;

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("placeholders", placeholders)("currentPlaceholder", currentPlaceholder);
    }

    // The next free slot's position (the basket's own when the slots have run out, logged).
    engine::Vector3 GetPosition();
    void Show();
    void Hide();
};

// A drop area outside the basket.
class Finish : public engine::Behaviour {};

// An apple: into the basket in the first task, out of it in the second.
class BoxDraggableItem : public DirectionDraggable {
public:
    engine::Ref<engine::Image> image;
    int round = 0;
    bool IsOnPlace = false;
    engine::Event<> OnItemInBasket, OnItemOutBasket, OnTap;

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("defaultPos", defaultPos)("round", round)("canDrag", canDrag)("IsOnPlace", IsOnPlace);
    }

    void Show();
    void Hide();
    void Activate()
    {
        canDrag = true;
        IsOnPlace = false;
    }
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override { defaultPos = GetTransform()->Position(); }
    void DropTest(engine::Vector2 screen) override;
};

// The in-and-out lesson: the bear jumps into the box, then the apples go into the basket and
// out of it again.
class DirectionsBoxGame : public DirectionLesson {
public:
    engine::Ref<PresentedLessonKit::BoxGameTeacher> teacher;
    engine::Ref<DirectionsBoxHandler> box;
    engine::Ref<BoxDragTarget> basket;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    std::vector<engine::Ref<BoxDraggableItem>> apples;
    std::vector<engine::Ref<LantorixManagement_introduction_2fbe2833::Finish>> finishes;
    engine::Ref<CountingKit::HintDragController> hintController;
    bool round2 = false;

    template <class V>
    void Fields(V& v)
    {
        v("teacher", teacher)("box", box)("basket", basket)("raycaster", raycaster)("apples", apples)(
            "finishes", finishes)("hintController", hintController)("round2", round2);
    }

    void InitHelper();
    void Task1();
    void Task2();

protected:
    PresentedLessonKit::TeacherBase* Teacher() const override { return teacher.Get(); }
    void Start() override;
    void BeginTask() override { ShowBox(); }
    void OnDestroy() override;

private:
    void ShowBox();
    void Out();
    void GoIn();
    void In();
    void MiniGame();
    void Round1();
    void ShowRepeat1();
    void HideRepeat1();
    void ShowRepeat2();
    void HideRepeat2();
    void CheckIn();
    void CheckOut();
    void StopHint();
    void SetRaycaster(bool on);
    // One of the first two drop areas, at random; none (logged) without two.
    engine::Transform* RandomFinish();

    CountingKit::RepeatSubscription _repeatTask1{this, &DirectionsBoxGame::Task1};
    CountingKit::RepeatSubscription _repeatTask2{this, &DirectionsBoxGame::Task2};
};

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
