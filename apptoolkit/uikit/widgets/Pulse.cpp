/*
 * Chains pulse cycles that each grow and shrink the transform once. Play starts a cycle with a
 * fresh cancellation source, and a finished cycle calls Play again until Stop cancels the token.
 * _counter holds the pulses since the last pause and decides whether a cycle begins with a wait.
 */
#include "apptoolkit/uikit/widgets/Pulse.h"

#include "engine/async/Delay.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

#include <cmath>

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A full counter makes the first cycle wait. With a count of 2 the order is wait, pulse, pulse,
// wait.
void Pulse::Awake() { _counter = _pulseCount; }

void Pulse::OnEnable()
{
    if (_isPlayingOnEnable) Play();
}

void Pulse::OnDisable()
{
    engine::Tweens::KillTarget(GetTransform());
    Stop();
}

void Pulse::Play()
{
    if (_isPlaying) return;
    _isPlaying = true;
    _cancellationToken = std::make_unique<engine::CancellationTokenSource>();
    Cycle(_cancellationToken->Token()).Forget();
}

void Pulse::Stop()
{
    if (_cancellationToken) {
        _cancellationToken->Cancel();
        _cancellationToken.reset();
    }
    _isPlaying = false;
}

engine::Task<> Pulse::Cycle(engine::CancellationToken token)
{
    engine::Ref<Pulse> self(this);
    if (_counter == _pulseCount) {
        _counter = 0;
        // The delay is cut to whole milliseconds: 1.2345 s becomes 1.234 s.
        engine::Task<> wait = engine::Tasks::Delay(std::floor(_pulseDelay * 1000.0f) / 1000.0f, token);
        co_await wait;
    }
    if (!self) co_return;
    ++_counter;
    // A cancelled wait kills the running tween (and ends this cycle).
    engine::Tween up = engine::DOScale(GetTransform(), _pulseScale, _pulseTime);
    up.SetEase(engine::Ease::InOutSine);
    engine::Task<> grown = engine::AwaitCompletion(up, token);
    co_await grown;
    if (!self) co_return;
    engine::Tween down = engine::DOScale(GetTransform(), 1.0f, _pulseTime);
    down.SetEase(engine::Ease::InOutSine);
    engine::Task<> shrunk = engine::AwaitCompletion(down, token);
    co_await shrunk;
    if (!self) co_return;
    if (!token.IsCancellationRequested()) {
        // Play returns at once while the flag is set, so it is cleared first.
        _isPlaying = false;
        Play();
    }
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
