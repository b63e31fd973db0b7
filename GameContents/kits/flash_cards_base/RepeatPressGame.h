#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"

namespace GameContents::FlashCardsBase {

// A flash-card game that hears the repetition press: the hub's repeat button and the keyboard's
// G both call its `RepetitionButtonHandler`. The button is heard from `ListenToRepeat` on (each
// game picks the moment); the key on every frame; the clean-up stops hearing the button.
template <class Singleton>
class RepeatPressGame : public LessonTemplate::RepeatPressOn<Singleton, CountingKit::RepeatSubscription> {
protected:
    void ListenToRepeat() { this->_repeat.Subscribe(); }
};

} // namespace GameContents::FlashCardsBase
