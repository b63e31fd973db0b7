#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameContents::MathKit {

class NumberMovable;

// What the numbers and signs ask of the running lesson's GameMain. Each module's GameMain
// implements it and takes the slot as it wakes; the slot reads empty once it is gone.
class IEquationLesson {
public:
    virtual ~IEquationLesson() = default;
    virtual void CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm) = 0;
    virtual void AskForHintUnpause() = 0;
    virtual bool TaskSoundPlayed() const { return true; }

    // Null when no lesson is running (the piece then answers no one).
    static IEquationLesson* Current() { return dynamic_cast<IEquationLesson*>(_current.Get()); }
    static void SetCurrent(engine::Behaviour* lesson) { _current = lesson; }

private:
    static inline engine::Ref<engine::Behaviour> _current;
};

} // namespace GameContents::MathKit
