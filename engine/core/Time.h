#pragma once

namespace engine {

// The frame clock, advanced by Engine::Step. Scaled values follow the time scale.
class Time {
public:
    static float DeltaTime();           // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static double TimeSinceStart();      // scaled seconds since the engine started ("time")
    static double UnscaledTime();
    static double RealtimeSinceStartup() { return UnscaledTime(); }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static double FixedTime();
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int FrameCount();
    static bool InFixedTimeStep();

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(float dt);
    static void BeginFixedStep();
    static void EndFixedStep();
};

} // namespace engine
