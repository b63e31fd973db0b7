#pragma once
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
}

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// The frame every directions lesson follows: a second after the scene starts the teacher
// greets and introduces, the lesson's task game starts when the teacher has left, and when the
// task is done the teacher comes back, says goodbye and the lesson finishes, once.
class DirectionLesson : public engine::Behaviour {
public:
    bool IsFinished() const { return _finished; }

protected:
    virtual PresentedLessonKit::TeacherBase* Teacher() const = 0;
    // The lesson's first step, once the teacher has left.
    virtual void BeginTask() = 0;
    // What the lesson does just before the finish.
    virtual void BeforeFinish() {}

    void Start() override;
    // The teacher's return (or its goodbye alone), then the finish.
    void EndWithTeacher(bool comesBack = true);
    void Finish();

private:
    engine::Routine WaitAndStart();
    void IntroEnded();
    bool _finished = false;
};

// A dragged item of the directions lessons: while it may be dragged it follows the finger on the
// interface's plane, and a release after a drag is judged where it lands.
class DirectionDraggable : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IDragHandler {
public:
    engine::Vector3 defaultPos;
    bool isDrag = false;
    bool canDrag = false;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Back to `defaultPos` (0.5 s, out-back).
    virtual void GoToDefault();

protected:
    // The release's screen point, after a drag.
    virtual void DropTest(engine::Vector2 screen) = 0;
};

// Puts `transform` where the screen point `screen` lies on the interface's plane.
void PutAtScreen(engine::Transform* transform, engine::Vector2 screen);
// The screen point of a world position on the interface.
engine::Vector2 ScreenOf(const engine::Transform* onCanvas, engine::Vector3 world);
// The interface's objects under a screen point, front first, leaving out those named `skip`.
std::vector<engine::SceneObject*> HitsAt(engine::Vector2 screen, const std::string& skip);

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
