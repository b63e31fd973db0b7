#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/input/Input.h"

namespace GameContents::IntroductionKit {

// A lesson with the hint hand whose task is played again on the hub's repeat press, and on the G
// key (the developers' shortcut). The lesson subscribes once it is set up; every way out
// unsubscribes.
template <class Lesson>
class RepeatingLesson : public LessonTemplate::SceneSingleton<Lesson>, public LessonTemplate::IHintGetter {
public:
    virtual void RepetitionButtonHandler() = 0;

protected:
    void Update() override
    {
        if (engine::Input::GetKeyDown(engine::KeyCode::G)) RepetitionButtonHandler();
    }
    void CleanUp() override { _repeat.Unsubscribe(); }

    CountingKit::RepeatSubscription _repeat{this, &RepeatingLesson::RepetitionButtonHandler};
};

} // namespace GameContents::IntroductionKit
