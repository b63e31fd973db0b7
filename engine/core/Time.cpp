/*
 * Keeps scaled, unscaled and fixed time in one struct that BeginFrame advances. During a fixed
 * step the frame's delta is swapped for the fixed one, so DeltaTime and TimeSinceStart suit either
 * phase.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, timeScale = 1, fixedDelta = 0.02f, maxDelta = 1.0f / 3.0f;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    int frame = 0;
    bool inFixed = false;
    float savedDelta = 0;
};
Clock g;
} // namespace

float Time::DeltaTime() { return g.delta; }
float Time::UnscaledDeltaTime() { return g.unscaledDelta; }
double Time::TimeSinceStart() { return g.inFixed ? g.fixedTime : g.time; }
double Time::UnscaledTime() { return g.unscaledTime; }
float Time::TimeScale() { return g.timeScale; }
void Time::SetTimeScale(float scale) { g.timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return g.fixedDelta; }
void Time::SetFixedDeltaTime(float step) { g.fixedDelta = std::max(0.0001f, step); }
double Time::FixedTime() { return g.fixedTime; }
float Time::MaximumDeltaTime() { return g.maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) { g.maxDelta = std::max(0.001f, seconds); }
int Time::FrameCount() { return g.frame; }
bool Time::InFixedTimeStep() { return g.inFixed; }

void Time::Reset() { g = Clock{}; }

void Time::BeginFrame(float dt)
{
    dt = std::max(0.0f, dt);
    ++g.frame;
    g.unscaledDelta = dt;
    g.unscaledTime += dt;
    // The cap comes before the scale: with dt 0.5, a cap of 0.25 and scale 2, delta is 0.5, not
    // 0.25. Unscaled time takes the full dt.
    g.delta = std::min(dt, g.maxDelta) * g.timeScale;
    g.time += g.delta;
}

void Time::BeginFixedStep()
{
    g.inFixed = true;
    // There is one saved value, so steps must not nest: a second begin would overwrite the frame's
    // delta with the fixed step.
    g.savedDelta = g.delta;
    g.delta = g.fixedDelta;
    g.fixedTime += g.fixedDelta;
}

void Time::EndFixedStep()
{
    g.inFixed = false;
    g.delta = g.savedDelta;
}

} // namespace engine
