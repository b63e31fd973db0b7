#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

namespace GameContents::IntroductionKit {

// A lesson with the hint hand whose task is played again on the hub's repeat press, and on the G
// key (the developers' shortcut). The lesson subscribes once it is set up; every way out
// unsubscribes.
template <class Lesson>
class RepeatingLesson
    : public LessonTemplate::RepeatPressLesson<Lesson, CountingKit::RepeatSubscription, LessonTemplate::IHintGetter> {};

} // namespace GameContents::IntroductionKit
