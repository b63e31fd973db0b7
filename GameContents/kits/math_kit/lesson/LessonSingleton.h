#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/math_kit/lesson/EquationTimings.h"

#include <memory>

namespace GameContents::MathKit {

// The one lesson T of a scene over the kit's lesson `Lesson`, whose waking and clean-up are the
// kit lesson's own.
template <class T, class Lesson>
class LessonSingleton : public LessonTemplate::SceneSingleton<T, Lesson> {
protected:
    void Wake() override { this->LessonWake(); }
    void CleanUp() override { this->LessonCleanUp(); }
};

// An equation lesson T whose times are the `Game` of its module's settings `ModuleSettings`.
template <class T, class Lesson, class ModuleSettings>
class TimedLessonSingleton : public LessonSingleton<T, Lesson> {
protected:
    std::shared_ptr<const EquationTimings> TakeTimings() override
    {
        auto* settings = ModuleSettings::Inst();
        return settings ? settings->Game : nullptr;
    }
};

} // namespace GameContents::MathKit
