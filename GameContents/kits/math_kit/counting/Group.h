#pragma once
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/math_kit/counting/SingleObject.h"

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace GameContents::MathKit {

// A bundle of countable objects that stands for its number: in the equation row the child
// counts its objects; on the shelf the child drags it whole into the answer box.
class Group : public LessonTemplate::WiredPiece<Group>, public LessonTemplate::ICheckable {
public:
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    std::vector<engine::Ref<SingleObject>> _singleObjects;
    float _singleObjectsStandardScale = 1;
    int _myNumber = 0;
    int IndexInLayout = 0;

    template <class V>
    void Fields(V& v)
    {
        v("InMo", InMo)("_singleObjects", _singleObjects)("_singleObjectsStandardScale", _singleObjectsStandardScale)(
            "_myNumber", _myNumber);
    }

    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    int MyNumber() const { return _myNumber; }
    float SingleObjectsStandardScale() const { return _singleObjectsStandardScale; }
    bool MySoundPlaying() const { return _mySoundPlaying; }

    // Scales the group up from nothing over the lesson's common appear time.
    void PopAppear(std::function<void()> finishCallback = {});
    // Touches go to the group as a whole: none of its objects can be counted.
    void SetAsMovableGroup();
    void MakeMyObjectsInteractable(bool reset);
    void ShowOutlines();
    void HideOtlines();
    engine::Routine PlayMySoundCrtn();
    void SetMyObjectsScaleEd();
    void SetSingleObjectsEd(std::vector<engine::Ref<SingleObject>> sobjList);

    void OnSeletHandler();
    void OnMovedToPositionHandler();
    void OnBeginMoveToInitialPositionHandler();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* target, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* target, bool isCorrect);

private:
    engine::Tween _selectZoomTween;
    bool _mySoundPlaying = false;
};

} // namespace GameContents::MathKit
