#pragma once
// Test support for lessons that drag pieces: a camera canvas over a 1000x800 screen whose
// pixels are canvas units (80 to a world unit), pieces and targets built the way a lesson
// scene carries them, and drags by simulated touches in world coordinates.
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <string>

namespace GameContents::LessonTemplate::testing {

// A piece with nothing of its own beyond the drag component.
class PlainPiece : public engine::Behaviour, public ICheckable {
public:
    engine::Ref<InteractorMovable> InMo;
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
};

// Makes the camera orthographic (size 5, at z -10), a screen-space-camera canvas on the z = 0
// plane and an event system; returns the canvas.
inline engine::SceneObject* MakeDragStage(engine::Camera* camera)
{
    engine::Screen::SetResolution(1000, 800);
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    canvasObj->AddComponent<engine::GraphicRaycaster>();
    auto* es = engine::SceneObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();
    return canvasObj;
}

// A UI rectangle of `size` canvas units at canvas point `at` (from the centre).
inline engine::RectTransform* MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vector2 at,
                                       engine::Vector2 size)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent->GetTransform());
    auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// A draggable piece: its own component P (the ICheckable), the drag parts, a trigger collider
// with a kinematic body and an image that takes the press; its home is a slot rectangle.
template <class P>
P* MakePiece(const std::string& name, engine::SceneObject* canvas, engine::Vector2 at, engine::Vector2 size = {80, 80})
{
    auto* home = MakeRect(name + " home", canvas, at, size);
    auto* rt = MakeRect(name, canvas, at, size);
    auto* obj = rt->GetSceneObject();
    obj->AddComponent<engine::Image>();
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    obj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    obj->AddComponent<ShapeMover>();
    obj->AddComponent<SnapMatchChecker>();
    auto* inMo = obj->AddComponent<InteractorMovable>();
    auto* piece = obj->AddComponent<P>();
    piece->InMo = inMo;
    inMo->MyBasePosRt = home;
    return piece;
}

// A target: its own component T (the ICheckableAgainst) with a trigger collider.
template <class T>
T* MakeTarget(const std::string& name, engine::SceneObject* canvas, engine::Vector2 at, engine::Vector2 size = {100, 100})
{
    auto* rt = MakeRect(name, canvas, at, size);
    auto* box = rt->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return rt->GetSceneObject()->template AddComponent<T>();
}

inline engine::Vector2 ScreenOf(engine::Vector3 world)
{
    auto p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}
inline engine::Vector2 ScreenOf(const engine::Component* c) { return ScreenOf(c->GetTransform()->Position()); }

// Presses at `from`, moves to `to` in `steps` frames and holds there (no release yet).
inline void PressAndMove(engine::Vector2 from, engine::Vector2 to, int steps = 6)
{
    engine::InputSimulator::TouchDown(0, from);
    for (int i = 1; i <= steps; ++i) {
        engine::InputSimulator::NextFrame();
        engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / float(steps)));
    }
}
inline void Release()
{
    engine::InputSimulator::NextFrame();
    engine::InputSimulator::TouchUp(0);
}

} // namespace GameContents::LessonTemplate::testing
