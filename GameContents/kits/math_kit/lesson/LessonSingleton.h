#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

namespace GameContents::MathKit {

// The one lesson T of a scene over the kit's lesson `Lesson`, whose waking and clean-up are the
// kit lesson's own.
template <class T, class Lesson>
class LessonSingleton : public LessonTemplate::SceneSingleton<T, Lesson> {
protected:
    void Wake() override { this->LessonWake(); }
    void CleanUp() override { this->LessonCleanUp(); }
};

} // namespace GameContents::MathKit
