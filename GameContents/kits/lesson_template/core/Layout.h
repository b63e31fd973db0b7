#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::LessonTemplate {

// Named anchor rectangles of a lesson scene, placed in the editor; lessons slide pieces from
// and to them or parent rows under them. Which of them a scene fills is up to its lesson.
// The first one of a scene is reached through Inst(); a later one stays and keeps working for
// the lesson that holds it by reference.
class Layout : public SceneSingleton<Layout> {
public:
    engine::Ref<engine::RectTransform> RightOutScreen, LeftOutScreen, TopOutScreen, BottomOutScreen;
    engine::Ref<engine::RectTransform> TopHlgParent, BottomHlgParent;
    engine::Ref<engine::RectTransform> DashesRefRt, DashesParent;
    engine::Ref<engine::RectTransform> OutScreenShelf;
    // The scene camera and the lesson canvas's rectangle, for canvas-to-world distances.
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::RectTransform> CanvasRt;
    // The letter lesson's containers and slot rows.
    engine::Ref<engine::Transform> ClosestOutScreenRightTrans, OutScreenUp, CentralCont, UpperCont, ObjectsLayout;
    engine::Ref<HLGHelper> HLGMain, HLGWord;
    // The number lessons' anchors and containers.
    engine::Ref<engine::Transform> OutScreenRight, OutScreenDown, SmallNumbersCont, CountedObjectCont, MediumNumberCont,
        BigNumberCont;
    // The tap-the-objects lesson's roll-in start, nearest off-screen point and fall height.
    engine::Ref<engine::Transform> OutScreenTrans, ClosestOutScreenTrans, OutScrrenDownTrans;
    // Where finished letters go, and the answer-list game's three letter rows.
    engine::Ref<engine::RectTransform> LettersFinishedRt, TopLettersInitial, TopLettersReplaced, BottomLetters;
    // The answer-list copy: the canvas group on this object turns clear when the scene starts.
    bool _hideOnStart = false;

    template <class V>
    void Fields(V& v)
    {
        v("RightOutScreen", RightOutScreen)("LeftOutScreen", LeftOutScreen)("TopOutScreen", TopOutScreen)(
            "BottomOutScreen", BottomOutScreen)("TopHlgParent", TopHlgParent)("BottomHlgParent", BottomHlgParent)(
            "DashesRefRt", DashesRefRt)("DashesParent", DashesParent)("OutScreenShelf", OutScreenShelf);
        v("MainCamera", MainCamera)("CanvasRt", CanvasRt);
        v("ClosestOutScreenRightTrans", ClosestOutScreenRightTrans)("OutScreenUp", OutScreenUp)(
            "CentralCont", CentralCont)("UpperCont", UpperCont)("ObjectsLayout", ObjectsLayout)("HLGMain", HLGMain)(
            "HLGWord", HLGWord);
        v("OutScreenRight", OutScreenRight)("OutScreenDown", OutScreenDown)("SmallNumbersCont", SmallNumbersCont)(
            "CountedObjectCont", CountedObjectCont)("MediumNumberCont", MediumNumberCont)("BigNumberCont", BigNumberCont);
        v("OutScreenTrans", OutScreenTrans)("ClosestOutScreenTrans", ClosestOutScreenTrans)(
            "OutScrrenDownTrans", OutScrrenDownTrans);
        v("LettersFinishedRt", LettersFinishedRt)("TopLettersInitial", TopLettersInitial)(
            "TopLettersReplaced", TopLettersReplaced)("BottomLetters", BottomLetters)("_hideOnStart", _hideOnStart);
    }

    // Transform i onto the place of child i of ObjectsLayout (logs "L"); one beyond its children
    // is logged and left where it is.
    void PutObjectsOnTheirPositions(const std::vector<engine::Transform*>& transList) const;
    // A canvas-unit distance in world units, by this layout's canvas and camera.
    engine::Vector2 CanvasToWorldDist(engine::Vector2 vector) const;

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::StayUnregistered; }
    void Start() override;
};

} // namespace GameContents::LessonTemplate
