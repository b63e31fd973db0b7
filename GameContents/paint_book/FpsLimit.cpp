#include "GameContents/paint_book/FpsLimit.h"

#include "engine/core/Application.h"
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
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    auto* child = GetTransform()->Find("FPS");
    _fps = child ? child->GetSceneObject()->GetComponent<engine::Text>() : nullptr;
}

void FpsLimit::Update()
{
    _deltaTime += (engine::Time::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
    if (!_fps || _deltaTime <= 0) return;
    _fps->SetText("fps: " + std::to_string(int(std::ceil(1.0f / _deltaTime))));
}

} // namespace GameContents::PaintBook
