/*
 * Sets the frame rate, shows smoothed frame counters and scales a board quad to the camera's view.
 * Both counters move a running frame time a tenth of the way towards each new frame and show its
 * inverse, rounded up.
 */
#include "GameContents/paint_book/FpsLimit.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace GameContents::PaintBook {

void FpsLimit::Awake()
{
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(profile->targetFrameRate);
    // With any other rate _fps stays unset, and Update keeps the average without showing it.
    if (profile->targetFrameRate != kTargetFrameRate) return;
    auto* child = GetTransform()->Find("FPS");
    _fps = child ? child->GetSceneObject()->GetComponent<engine::Text>() : nullptr;
}

void FpsLimit::Update()
{
    // The average starts at 0, so early readings are high: a first frame of 0.03 s gives 0.003 and
    // "fps: 334".
    _deltaTime += (engine::Time::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
    if (!_fps || _deltaTime <= 0) return;
    _fps->SetText("fps: " + std::to_string(int(std::ceil(1.0f / _deltaTime))));
}

std::string FpsStats::Step(float& smoothed, float frameTime)
{
    smoothed += (frameTime - smoothed) * 0.1f;
    return "FPS: " + std::to_string(smoothed > 0 ? int(std::ceil(1.0f / smoothed)) : 0);
}

void FpsStats::Start()
{
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    auto* root = GetTransform()->Root()->GetSceneObject();
    KeepAcrossSceneLoads(root);
    GetSceneObject()->SetName("FPSCanvasDD");
}

void FpsStats::Update()
{
    const std::string text = Step(deltaTime, engine::Time::UnscaledDeltaTime());
    if (auto* label = fpsText.Get()) label->SetText(text);
}

void ChangeBoardSize::Start()
{
    engine::Log::Info("Screen Width : " + std::to_string(engine::Screen::Width()));
    // Has to come first, since ChangeQuadSize scales by the size worked out here.
    GetScreenToWorldCoordinates();
    ChangeQuadSize();
}

void ChangeBoardSize::GetScreenToWorldCoordinates()
{
    // The orthographic size is half the view's height: 5 gives a height of 10 and, at 1920 x 1080,
    // a width of about 17.8.
    myHeight = 2 * (cam ? cam->OrthographicSize() : 5.0f);
    myWidth = float(engine::Screen::Width()) / float(engine::Screen::Height()) * myHeight;
}

void ChangeBoardSize::ChangeQuadSize()
{
    if (auto* board = quad.Get()) board->GetTransform()->SetLocalScale({myWidth, 1, myHeight});
    engine::Log::Info("Width and Height: " + std::to_string(engine::Screen::Width()) + ", " +
                      std::to_string(engine::Screen::Height()));
}

} // namespace GameContents::PaintBook
