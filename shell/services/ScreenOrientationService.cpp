#include "shell/services/ScreenOrientationService.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

using engine::ScreenOrientation;
using engine::ScreenSettings;

ScreenOrientationService::~ScreenOrientationService() { Dispose(); }

ScreenOrientation ScreenOrientationService::Orientation() const { return engine::Screen::Orientation(); }

void ScreenOrientationService::Initialize()
{
    if (!_cts && !_disposed) _cts.emplace();
}

void ScreenOrientationService::Dispose()
{
    _disposed = true;
    if (!_cts) return;
    // Waking the waits here ends each running change at once, while this object is whole.
    auto cts = std::move(*_cts);
    _cts.reset();
    cts.Cancel();
}

void ScreenOrientationService::SetLandscapeOrientation()
{
    if (_currentOrientation == ScreenOrientation::LandscapeLeft) return;
    if (_disposed) {
        engine::Log::Warning("[ScreenOrientationService] disposed; LANDSCAPE not set");
        return;
    }
    _currentOrientation = ScreenOrientation::LandscapeLeft;
    engine::Log::Info("[ScreenOrientationService] set LANDSCAPE");
    ScreenSettings::SetAutorotateToPortrait(false);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(false);
    ScreenSettings::SetAutorotateToLandscapeLeft(true);
    ScreenSettings::SetAutorotateToLandscapeRight(true);
    Begin(ScreenOrientation::LandscapeLeft);
}

void ScreenOrientationService::SetPortraitOrientation()
{
    if (_currentOrientation == ScreenOrientation::Portrait) return;
    if (_disposed) {
        engine::Log::Warning("[ScreenOrientationService] disposed; PORTRAIT not set");
        return;
    }
    _currentOrientation = ScreenOrientation::Portrait;
    engine::Log::Info("[ScreenOrientationService] set PORTRAIT");
    ScreenSettings::SetAutorotateToLandscapeLeft(false);
    ScreenSettings::SetAutorotateToLandscapeRight(false);
    ScreenSettings::SetAutorotateToPortrait(true);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(true);
    Begin(ScreenOrientation::Portrait);
}

void ScreenOrientationService::Begin(ScreenOrientation side)
{
    Initialize();
    ++_runningChanges;
    // Turn to the side first, then let the sensor follow between the two allowed sides.
    ScreenSettings::SetOrientation(side);
    ScreenSettings::SetOrientation(ScreenOrientation::AutoRotation);
    RunChange(_cts->Token()).Forget();
}

engine::Task<> ScreenOrientationService::RunChange(engine::CancellationToken token)
{
    // Ends this change however the routine ends (settled, canceled, or a listener threw).
    struct Running {
        int& count;
        bool ended = false;
        void End()
        {
            if (!ended) --count;
            ended = true;
        }
        ~Running() { End(); }
    } running{_runningChanges};

    co_await engine::Tasks::DelayFrame(3, token);
    engine::Canvas::ForceUpdateCanvases();
    _onChanged.Raise(*_currentOrientation);
    co_await engine::Tasks::Delay(1.0f, token);
    // An earlier change that settles while a later one still runs leaves the flag set.
    running.End();
    _onLateChanged.Raise(*_currentOrientation);
}

} // namespace Velmora
