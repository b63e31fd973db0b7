/*
 * Feeds each frame's time to the smoother and shows the resulting rate, and turns two quick taps
 * into a scene reload.
 */
#include "apptoolkit/screen/FPSMeter.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace PelloMi {

void FPSMeter::Update()
{
    _deltaTime.Add(engine::Time::DeltaTime());
    if (auto* label = _fps.Get()) label->SetText("fps: " + _deltaTime.Rate());
}

void FPSMeter::Restart()
{
    const double now = engine::Time::TimeSinceStart();
    // Taps at 5.0 and 5.2 reload the scene; with taps at 5.0 and 5.4 the second only becomes the
    // new first tap.
    if (now - _lastTapTime < 0.3) {
        if (auto* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->BuildIndex());
        return;
    }
    _lastTapTime = now;
}

} // namespace PelloMi
