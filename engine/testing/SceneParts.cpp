/*
 * Gives tests small helpers that build scene objects and drive one simulated finger through the
 * engine's frame loop. The touch helpers share finger 0 and run a frame after each change, so
 * TouchCarry leaves a finger down that TouchLift must raise.
 */
#include "engine/testing/SceneParts.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine::test {

void StartQuietScene(Engine& engine, int width, int height)
{
    AudioSystem::SetOutputAllowed(false);
    // Both sizes must be positive; one alone changes nothing.
    if (width > 0 && height > 0) Screen::SetResolution(width, height);
    RegisterUi(engine.GetRegistry());
    RegisterAnim(engine.GetRegistry());
}

AudioClipPtr SilentClip(const std::string& name, float seconds, int rate)
{
    // 0.0625 s at 1000 samples a second is 62.5, cut to 62; SilentClipRounded makes it 63.
    return AudioClip::Create(name, int(seconds * float(rate)), 1, rate);
}

AudioClipPtr SilentClipRounded(const std::string& name, float seconds, int rate)
{
    return AudioClip::Create(name, int(seconds * float(rate) + 0.5f), 1, rate);
}

std::shared_ptr<Sprite> BlankPicture(const std::string& name)
{
    // Made on the first call and kept until the program ends.
    static auto texture = std::make_shared<Texture2D>(4, 4);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 4, 4));
    sprite->SetName(name);
    return sprite;
}

RectTransform* UiRect(const std::string& name, Transform* parent, Vector2 at, Vector2 size)
{
    auto* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    // The cast holds because CreateWith made the object with a RectTransform.
    auto* rt = static_cast<RectTransform*>(obj->GetTransform());
    rt->SetSizeDelta(size);
    rt->SetLocalPosition({at.x, at.y, 0});
    return rt;
}

Transform* OverlayCanvasWithEvents(const std::string& name)
{
    auto* canvasObj = SceneObject::CreateWith<RectTransform>(name);
    canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<GraphicRaycaster>();
    auto* es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    return canvasObj->GetTransform();
}

Vector2 ScreenPointOf(const Component* c)
{
    // Takes the world position as pixels with no camera between, so it suits objects on an overlay
    // canvas.
    auto p = c->GetTransform()->Position();
    return {p.x, p.y};
}

namespace {
constexpr float kTouchFrame = 1.0f / 60.0f;
}

void TouchTap(Engine& engine, Vector2 point)
{
    // Down and up get a frame each; without the first Run the frame loop would not see the finger
    // down.
    InputSimulator::TouchDown(0, point);
    engine.Run(1, kTouchFrame);
    InputSimulator::TouchUp(0);
    engine.Run(1, kTouchFrame);
}

void TouchCarry(Engine& engine, Vector2 from, Vector2 to, int steps)
{
    InputSimulator::TouchDown(0, from);
    engine.Run(1, kTouchFrame);
    // Starts at 1 because the finger already lies at `from`, and the last step lands on `to`: from
    // 0 to 100 in 10 steps moves to 10, 20, up to 100.
    for (int k = 1; k <= steps; ++k) {
        InputSimulator::TouchMove(0, from + (to - from) * (float(k) / float(steps)));
        engine.Run(1, kTouchFrame);
    }
}

void TouchLift(Engine& engine)
{
    InputSimulator::TouchUp(0);
    engine.Run(1, kTouchFrame);
}

} // namespace engine::test
