#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// An attention effect: waits `_pulseDelay`, pulses `_pulseCount` times (to `_pulseScale` and
// back, `_pulseTime` each way), waits again, and so on while enabled.
class Pulse : public engine::Behaviour {
public:
    int _pulseCount = 2;
    float _pulseTime = 0.5f;
    float _pulseDelay = 5.0f;
    float _pulseScale = 1.1f;
    bool _isPlayingOnEnable = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    int Counter() const { return _counter; }

    const char* TypeName() const override { return "Pulse"; }
    template <class V>
    void Fields(V& v)
    {
        v("_pulseCount", _pulseCount)("_pulseTime", _pulseTime)("_pulseDelay", _pulseDelay)("_pulseScale", _pulseScale)(
            "_isPlayingOnEnable", _isPlayingOnEnable);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> Cycle(engine::CancellationToken token);

    int _counter = 0;
    bool _isPlaying = false;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationToken;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
