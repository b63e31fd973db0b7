#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/input/Input.h"

namespace GameContents::LessonTemplate {

// A game component on `Base` whose task is played again on the hub's repeat press and on the G key
// (the developers' shortcut), both through `RepetitionButtonHandler`. `Press` is the press's
// subscription (the counting kit's `RepeatSubscription`): the game subscribes `_repeat` once it
// is set up, and every way out lets it go.
template <class Base, class Press>
class RepeatPressOn : public Base {
public:
    virtual void RepetitionButtonHandler() = 0;

protected:
    void Update() override
    {
        if (engine::Input::GetKeyDown(engine::KeyCode::G)) RepetitionButtonHandler();
    }
    void CleanUp() override { _repeat.Unsubscribe(); }

    Press _repeat{this, &RepeatPressOn::RepetitionButtonHandler};
};

// The same for a lesson scene singleton T; `Interfaces` are the lesson's other faces.
template <class T, class Press, class... Interfaces>
class RepeatPressLesson : public RepeatPressOn<SceneSingleton<T>, Press>, public Interfaces... {};

} // namespace GameContents::LessonTemplate
