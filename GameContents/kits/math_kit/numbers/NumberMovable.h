#pragma once
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace GameContents::MathKit {

// A number the child drags into the row's gap. Its InteractorMovable does the dragging; the
// number gives the drag its sounds, its selection pulse and its answer to a drop.
class NumberMovable : public LessonTemplate::WiredPiece<NumberMovable>, public LessonTemplate::ICheckable {
public:
    int _myNumber = 0;
    engine::AudioClipPtr _mySound;
    engine::Ref<engine::Image> _myImage;
    engine::Ref<engine::Image> _myOutlineImg;
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    bool IsDone = false;
    bool _soundBeingPlayed = false;
    engine::Tween _selectionScaleTween;
    float _baseScale = 1;
    // The word problems' shelf copy: it rests a little smaller on the shelf, grows to full size
    // while held and says nothing of its own.
    bool _growsWhenHeld = false;
    float _scaleForShelfMult = 0.93f;

    template <class V>
    void Fields(V& v)
    {
        v("_myNumber", _myNumber)("_mySound", _mySound)("_myImage", _myImage)("_myOutlineImg", _myOutlineImg)(
            "InMo", InMo)("IsDone", IsDone)("_growsWhenHeld", _growsWhenHeld)("_scaleForShelfMult", _scaleForShelfMult);
    }

    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    int MyNumber() const { return _myNumber; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }

    void SetColors(engine::Color insideColor, engine::Color outlineColor);
    engine::Color GetInsideColor() const;
    engine::Color GetOutlineColor() const;
    engine::Routine PlayMySoundCrtn();

    void OnSeletHandler();
    void OnBeginMoveToInitialPositionHandler();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);

protected:
    void Start() override;

private:
    void ScaleTo(float scale);
};

} // namespace GameContents::MathKit
