/*
 * Passes frame rate and resolution requests on to the engine and remembers what was last asked
 * for. Initialize takes the display's native size as the base that a scale multiplies, so it has
 * to run before SetResolutionScale. An explicit resolution becomes the new base and puts the scale
 * back to 1.
 */
#include "shell/services/performance/PerformanceService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenSettings.h"

#include <sstream>

namespace Velmora::Performance {

namespace {

std::string Format(engine::Vector2Int r) { return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")"; }

// Shortest usual form, independent of the user's locale: 0.75, 1.
std::string Format(float v)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

} // namespace

PerformanceService::PerformanceService(int targetFps) : _resolutionScale(1.0f), _targetFrameRate(targetFps) {}

void PerformanceService::Initialize()
{
    auto native = engine::ScreenSettings::CurrentResolution();
    _defaultResolution = {native.width, native.height};
    engine::Log::Info("[PerformanceService] initial resolution: " + Format(_defaultResolution));
    engine::Application::SetTargetFrameRate(_targetFrameRate);
}

void PerformanceService::Tick()
{
    if (_isCPULoadMode) _dummyBenchmarkVar = BenchmarkValue;
}

void PerformanceService::SetTargetFrameRate(int value)
{
    _targetFrameRate = value;
    engine::Application::SetTargetFrameRate(value);
}

void PerformanceService::SetResolution(engine::Vector2Int resolution)
{
    if (resolution == _resolution) return;
    engine::Log::Info("[PerformanceService] set resolution: " + Format(resolution));
    // The new size is applied unscaled, so the scale has to read 1 again; a later request for
    // scale 1 then returns early.
    _resolutionScale = 1.0f;
    _resolution = resolution;
    _defaultResolution = resolution;
    engine::ScreenSettings::SetResolution(resolution.x, resolution.y, true);
}

void PerformanceService::SetResolutionScale(float value)
{
    if (value == _resolutionScale) return;
    engine::Log::Info("[PerformanceService] set resolution scale: " + Format(value));
    _resolutionScale = value;
    // The scale multiplies the base, not the current size, so scales do not compound: from
    // 1920x1080, 0.5 gives 960x540 and 0.75 after it gives 1440x810. The casts drop any fraction.
    engine::ScreenSettings::SetResolution(int(float(_defaultResolution.x) * value), int(float(_defaultResolution.y) * value),
                                          true);
}

} // namespace Velmora::Performance
