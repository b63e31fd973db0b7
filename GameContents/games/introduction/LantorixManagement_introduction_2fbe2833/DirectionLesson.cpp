/*
 * Gives the directions lessons their common start and finish, and their draggable items the screen
 * and hit-test helpers they need. A lesson waits, lets its teacher greet, and passes control to
 * the subclass through BeginTask; the subclass hands it back with EndWithTeacher, which leads to
 * Finish. Dragging puts the item under the pointer, and a release passes the screen point to the
 * subclass's DropTest, which can ask HitsAt what lies there.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/DirectionLesson.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

void DirectionLesson::Start() { StartRoutine(WaitAndStart()); }

// Without a teacher the routine ends here: the intro event never comes, so BeginTask is not
// reached.
engine::Routine DirectionLesson::WaitAndStart()
{
    co_await engine::WaitForSeconds{1.0f};
    auto* teacher = Teacher();
    if (!teacher) {
        engine::Log::Error(GetSceneObject()->Name() + ": the lesson has no teacher; it cannot begin");
        co_return;
    }
    teacher->SayHi();
    teacher->OnIntroEnded.Add(this, &DirectionLesson::IntroEnded);
}

void DirectionLesson::IntroEnded()
{
    if (auto* teacher = Teacher()) teacher->OnIntroEnded.Remove(this, &DirectionLesson::IntroEnded);
    BeginTask();
}

void DirectionLesson::EndWithTeacher(bool comesBack)
{
    auto* teacher = Teacher();
    if (!teacher) return;
    if (comesBack) teacher->Show();
    else teacher->Outro();
    teacher->OnOutroEnded.Add(this, &DirectionLesson::Finish);
}

void DirectionLesson::Finish()
{
    // The goodbye's event comes at every loop of the teacher's idle animation.
    if (auto* teacher = Teacher()) teacher->OnOutroEnded.Remove(this, &DirectionLesson::Finish);
    if (_finished) return;
    // Set before the calls below, so a second goodbye event cannot trigger the finish again.
    _finished = true;
    BeforeFinish();
    GameEventManager::TriggerFinish();
}

void DirectionDraggable::OnDrag(engine::PointerEventData& eventData)
{
    if (!canDrag) return;
    isDrag = true;
    PutAtScreen(GetTransform(), eventData.position);
}

// isDrag is set only by OnDrag, so a plain tap is never judged as a drop.
void DirectionDraggable::OnPointerUp(engine::PointerEventData& eventData)
{
    if (canDrag && isDrag) DropTest(eventData.position);
}

// defaultPos is read at the call, so a subclass can move an item's home between drops.
void DirectionDraggable::GoToDefault() { engine::DOMove(GetTransform(), defaultPos, 0.5f).SetEase(engine::Ease::OutBack); }

namespace {
const engine::Component* CameraOf(const engine::Transform* t)
{
    auto* canvas = t ? t->GetSceneObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    auto* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->WorldCamera() : nullptr;
}
} // namespace

// A RectTransform is placed through its root canvas's camera. Any other transform takes the screen
// point as its world position: (300, 200) becomes (300, 200, 0).
void PutAtScreen(engine::Transform* transform, engine::Vector2 screen)
{
    if (!transform) return;
    engine::Vector3 world = transform->Position();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform))
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, CameraOf(transform), world);
    else world = {screen.x, screen.y, 0};
    transform->SetPosition(world);
}

engine::Vector2 ScreenOf(const engine::Transform* onCanvas, engine::Vector3 world)
{
    return engine::RectTransformUtility::WorldToScreenPoint(CameraOf(onCanvas), world);
}

// Skipping goes by name, so every object that shares the dragged item's name is left out too.
// Without an event system the result is empty.
std::vector<engine::SceneObject*> HitsAt(engine::Vector2 screen, const std::string& skip)
{
    std::vector<engine::SceneObject*> out;
    auto* events = engine::EventSystem::Current();
    if (!events) return out;
    engine::PointerEventData pointer(events);
    pointer.position = screen;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(pointer, hits);
    for (auto& hit : hits)
        if (auto* obj = hit.sceneObject.Get(); obj && obj->Name() != skip) out.push_back(obj);
    return out;
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
