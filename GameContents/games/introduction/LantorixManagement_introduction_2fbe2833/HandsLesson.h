#pragma once
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/DirectionLesson.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// A hand of the hands lesson: it slides to its place and back, and bounces when it is named.
class DirectionHandState : public engine::Behaviour {
public:
    engine::Vector3 defaultPos;
    float scaleDuration = 0.2f;
    int Id = 0;
    engine::Ref<engine::Transform> HandPlace, RingPlace, Placeholder;

    template <class V>
    void Fields(V& v)
    {
        v("defaultPos", defaultPos)("scaleDuration", scaleDuration)("Id", Id)("HandPlace", HandPlace)(
            "RingPlace", RingPlace)("Placeholder", Placeholder);
    }

    void Init();
    void Hide();
    void BounceOut();
    engine::Routine BounceIn();
};

// A bracelet or ring: it flies to its place, is dragged onto a hand, and stays on the hand it
// belongs to; on the other hand it shakes and goes home, elsewhere it goes home at once.
class DraggableElementDirection : public DirectionDraggable {
public:
    float rotationStrength = 20;
    int rotationVibrato = 10;
    float defaultSize = 1;
    bool needHelper = false;
    engine::Ref<LantorixKit::DirectionsGameHelper> helper;
    engine::Ref<engine::Transform> helperTarget;
    engine::Ref<engine::Transform> placeholder;
    bool isShaking = false;
    bool isPerformed = false;
    int Id = 0;
    engine::Event<> OnTaped;
    engine::Event<> OnDefault;

    template <class V>
    void Fields(V& v)
    {
        v("rotationStrength", rotationStrength)("rotationVibrato", rotationVibrato)("defaultSize", defaultSize)(
            "needHelper", needHelper)("helper", helper)("helperTarget", helperTarget)("defaultPos", defaultPos)(
            "placeholder", placeholder)("Id", Id);
    }

    bool IsPerformed() const { return isPerformed; }
    void Init();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    virtual void OnRightHand(DirectionHandState* hand);
    void GoToDefault() override;
    void ScaleToDefault();
    void Activate() { canDrag = true; }

protected:
    void DropTest(engine::Vector2 screen) override;
};

class BraceletItem : public DraggableElementDirection {
public:
    engine::Event<> OnBraceletEnded;
    void OnRightHand(DirectionHandState* hand) override;
};

class RingItem : public DraggableElementDirection {
public:
    engine::Event<> OnRingEnded;
    void OnRightHand(DirectionHandState* hand) override;
};

// A brush: dragged across the nails of its own hand it paints them; on release it goes back.
class BrushItem : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler {
public:
    float defaultSize = 1;
    engine::Vector3 defaultPos;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Transform> placeholder;
    engine::Ref<engine::Transform> end;
    int Id = 0;
    engine::Event<> OnTaped;
    engine::Event<> OnAntaped;

    template <class V>
    void Fields(V& v)
    {
        v("defaultSize", defaultSize)("defaultPos", defaultPos)("image", image)("placeholder", placeholder)("end", end)(
            "Id", Id);
    }

    void Init();
    void Hide();
    void ScaleToDefault();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
};

// A fingernail, bare until the brush of its `Id` paints it.
class NailUnit : public engine::Behaviour {
public:
    engine::Ref<engine::Image> defaultImage, coloredImage;
    bool IsColored = false;
    int Id = 0;
    engine::Event<> OnNailColored;

    template <class V>
    void Fields(V& v)
    {
        v("defaultImage", defaultImage)("coloredImage", coloredImage)("IsColored", IsColored)("Id", Id);
    }

    void DoColor();
};

// A drop area of the directions lessons, known by its `Id`.
class DragTarget : public engine::Behaviour {
public:
    int Id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("Id", Id);
    }
};

// The left-and-right lesson: the hands come in and are named, then bracelets, rings and nails
// are put on or painted on the hand they belong to, and the teacher comes back.
class DirectionsGame : public DirectionLesson {
public:
    engine::Ref<PresentedLessonKit::DirectionTeacherState> teacher;
    engine::Ref<CountingKit::HintDragController> helper;
    std::vector<engine::Ref<DirectionHandState>> hands;
    std::vector<engine::Ref<BraceletItem>> bracelets;
    std::vector<engine::Ref<RingItem>> rings;
    std::vector<engine::Ref<BrushItem>> brushes;
    std::vector<engine::Ref<NailUnit>> nails;
    int currentBracelet = 0;
    int currentRing = 0;

    template <class V>
    void Fields(V& v)
    {
        v("teacher", teacher)("helper", helper)("hands", hands)("bracelets", bracelets)("rings", rings)(
            "brushes", brushes)("nails", nails)("currentBracelet", currentBracelet)("currentRing", currentRing);
    }

    void InitHelpBracelets();
    void InitHelpRings();
    void InitHelpNails();

protected:
    PresentedLessonKit::TeacherBase* Teacher() const override { return teacher.Get(); }
    void BeginTask() override { StartRoutine(InitHands()); }
    void OnDestroy() override;

private:
    engine::Routine InitHands();
    void LeftHand();
    void RightHand();
    void Task();
    void ShowRepeat();
    void HideRepeat();
    void StopHint();
    engine::Routine InitBracelets();
    engine::Routine InitRings();
    engine::Routine InitBrushes();
    void CheckBracelets();
    void CheckRings();
    void CheckNails();
    engine::Routine HideAll();
    // `hands[1]` for Id 2, else `hands[0]`.
    DirectionHandState* HandFor(int id) const;
    bool _repeatBound = false;
};

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
