#pragma once
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/DirectionLesson.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// A picture of the introduction that moves next to the house.
class HouseGameItem : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> placeholder;
    engine::Event<> OnMoveCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup)("placeholder", placeholder);
    }

    void Show();
    void Hide();
    void MoveToHouse();
};

// A drag task: the item goes next to the house (near), then away from it (far); it moves along
// the horizontal only, and the far area is known by the next `Id`.
class HouseDraggableItem : public DirectionDraggable {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr closeAudio, farAudio, compliment;
    engine::Ref<LantorixKit::DirectionsGameHelper> helper;
    engine::Ref<engine::Transform> helperTarget, starthelperTarget;
    bool isFar = false;
    int Id = 0;
    engine::Event<> OnAudioEnded, OnRoundEnded;

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("audioSource", audioSource)("closeAudio", closeAudio)("farAudio", farAudio)(
            "compliment", compliment)("helper", helper)("helperTarget", helperTarget)(
            "starthelperTarget", starthelperTarget)("defaultPos", defaultPos)("isFar", isFar)("canDrag", canDrag)(
            "Id", Id);
    }

    void Show();
    void Hide();
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip);
    void ShowRepeat1();
    void ShowRepeat2();
    void HideRepeat1();
    void HideRepeat2();
    void FrontTask();
    void BehindTask();
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;
    void DropTest(engine::Vector2 screen) override;

private:
    engine::Routine OnRight(engine::Vector3 target);
    // `x` with the height and depth of `defaultPos`.
    engine::Vector3 AlongX(float x) const { return {x, defaultPos.y, defaultPos.z}; }

    CountingKit::RepeatSubscription _repeatBehindTask{this, &HouseDraggableItem::BehindTask};
    CountingKit::RepeatSubscription _repeatFrontTask{this, &HouseDraggableItem::FrontTask};
};

// The near-and-far lesson: a tree and then a car move next to the house, then the child drags
// each near the house and away again.
class DirectionsHouseGame : public DirectionLesson {
public:
    engine::Ref<PresentedLessonKit::HouseGameTeacher> teacher;
    engine::Ref<HouseGameItem> tree, car;
    engine::Ref<HouseDraggableItem> treeDrag, carDrag;

    template <class V>
    void Fields(V& v)
    {
        v("teacher", teacher)("tree", tree)("car", car)("treeDrag", treeDrag)("carDrag", carDrag);
    }

protected:
    PresentedLessonKit::TeacherBase* Teacher() const override { return teacher.Get(); }
    void Awake() override;
    void BeginTask() override { ShowTree(); }

private:
    void ShowTree();
    void TreeToHouse();
    void TreeArrived();
    void ShowCar();
    void CarToHouse();
    void CarArrived();
    void InitMiniGame();
    void ShowTreeGame();
    void ShowCarGame();
    void MiniGameEnded();
};

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
