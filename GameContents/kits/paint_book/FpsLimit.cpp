/*
 * Sets frame rates, measures them and fits the board to the camera. FpsLimit smooths the frame
 * time and uses the rate both for its label and for choosing how the main brush places its hits;
 * its Update does nothing unless the profile asks for 120. FpsStats only shows a rate of its own,
 * and ChangeBoardSize works out the view's size before scaling the quad.
 */
#include "GameContents/kits/paint_book/FpsLimit.h"

#include "GameContents/kits/paint_book/ToolsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintScreenHit.h"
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
    // Other profiles stop here with the rate set, so the counter's label is never looked up for
    // them.
    if (profile->targetFrameRate != kTargetFrameRate) return;
    auto* child = GetTransform()->Find("FPS");
    _fps = child ? child->GetSceneObject()->GetComponent<engine::Text>() : nullptr;
}

void FpsLimit::Update()
{
    if (profile->targetFrameRate != kTargetFrameRate) return;
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shows. Starting
    // from 0, a first frame of 0.02 s gives 0.002, a rate of about 500, which then settles.
    _deltaTime += (engine::Time::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
    // Avoids dividing by zero while no time has been measured.
    if (_deltaTime <= 0) return;
    _fpsCount = std::ceil(1.0f / _deltaTime);
    if (_fps) _fps->SetText("fps: " + std::to_string(int(_fpsCount)));
    auto* brush = _toolsManager ? _toolsManager->mainBrush.Get() : nullptr;
    auto* hits = brush ? brush->GetComponent<engine::PaintScreenHit>() : nullptr;
    if (!hits) return;
    using Frequency = engine::PaintScreenHit::Frequency;
    // The gap between the limits keeps the mode from flipping: at 40 a second the brush stays in
    // whichever of the two it is in.
    if (_fpsCount < kSlowRate && hits->GetFrequency() == Frequency::ScaledPixelInterval) {
        hits->SetFrequency(Frequency::OnceEveryFrame);
        engine::Log::Info("[AdjustFPS] switched to OnceEveryFrame");
    } else if (_fpsCount > kFastRate && hits->GetFrequency() == Frequency::OnceEveryFrame) {
        hits->SetFrequency(Frequency::ScaledPixelInterval);
        engine::Log::Info("[AdjustFPS] switched to ScaledPixelInterval");
    }
}

void FpsLimit::ChangeColor()
{
    auto* brush = _toolsManager ? _toolsManager->mainBrush.Get() : nullptr;
    auto* sphere = brush ? brush->GetComponent<engine::PaintSphere>() : nullptr;
    if (!sphere) return;
    auto channel = [] { return engine::Random::Range(0.2f, 1.0f); };
    // Separate initialisers fix the order of the random draws; as arguments of one call their
    // order would be unspecified.
    const float r = channel(), g = channel(), b = channel();
    sphere->SetColor(engine::Color(r, g, b, 1));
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
    // The root is kept, not just this object, because the object lives and dies with its parents.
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
    GetScreenToWorldCoordinates();
    ChangeQuadSize();
}

void ChangeBoardSize::GetScreenToWorldCoordinates()
{
    // The orthographic size is half the view's height, so the fallback of 5 gives a height of 10.
    myHeight = 2 * (cam ? cam->OrthographicSize() : 5.0f);
    // The casts avoid an integer division: 1920 by 1080 with a height of 10 gives a width of about
    // 17.8.
    myWidth = float(engine::Screen::Width()) / float(engine::Screen::Height()) * myHeight;
}

void ChangeBoardSize::ChangeQuadSize()
{
    // The view's height goes to z, as the board's plane spans x and z.
    if (auto* board = quad.Get()) board->GetTransform()->SetLocalScale({myWidth, 1, myHeight});
    engine::Log::Info("Width and Height: " + std::to_string(engine::Screen::Width()) + ", " +
                      std::to_string(engine::Screen::Height()));
}

} // namespace GameContents::PaintBook
