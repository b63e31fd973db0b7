/*
 * Sets the target frame rate and keeps the counter's object tree at start, then refreshes the
 * label from the smoothed frame time.
 */
#include "apptoolkit/screen/FpsStats.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace PelloMi {

void FpsStats::Start()
{
    engine::Application::SetTargetFrameRate(60);
    auto* object = GetSceneObject();
    // The topmost object is the one kept, so that this object's parents stay with it; without a
    // root the object itself is used.
    auto* root = object->GetTransform()->Root() ? object->GetTransform()->Root()->GetSceneObject() : object;
    engine::Object::KeepAcrossSceneLoads(root);
    object->SetName("FPSCanvasDD");
}

void FpsStats::Update()
{
    _deltaTime.Add(engine::Time::DeltaTime());
    if (auto* label = fpsText.Get()) label->SetText("FPS: " + _deltaTime.Rate());
}

} // namespace PelloMi
