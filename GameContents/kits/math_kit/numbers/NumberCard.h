#pragma once
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace GameContents::MathKit {

// What a number card asks of the running task-card lesson. The lesson takes the slot as it
// starts; the slot reads empty once it is gone.
class INumberCardLesson {
public:
    virtual ~INumberCardLesson() = default;
    virtual void BlockAllRaycastFromUser() = 0;
    virtual void UnblockAllRaycastFromUser() = 0;
    virtual void CorrectAnswerFound() = 0;

    static INumberCardLesson* Current() { return dynamic_cast<INumberCardLesson*>(_current.Get()); }
    static void SetCurrent(engine::Behaviour* lesson) { _current = lesson; }

private:
    static inline engine::Ref<engine::Behaviour> _current;
};

// A number card of the task-card lesson: a tile of its equation row and, copied below the row,
// a card the child drags into the gap. Its InteractorMovable does the dragging.
class NumberCard : public LessonTemplate::WiredPiece<NumberCard>, public LessonTemplate::ICheckable {
public:
    int _myNumber = 0;
    engine::Ref<engine::Image> _myImage;
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    bool IsDone = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myNumber", _myNumber)("_myImage", _myImage)("InMo", InMo)("IsDone", IsDone);
    }

    int MyNumber() const { return _myNumber; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }

    // A short pulse when the card is picked up.
    void SelectAnim();
    void SetColors(engine::Color insideColor);

    void OnSeletHandler();
    void OnMovedToPositionHandler();
    void OnBeginMoveToInitialPositionHandler();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
};

} // namespace GameContents::MathKit
