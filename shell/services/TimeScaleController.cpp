/*
 * Sets the time scale to 0 while a pause request or a system pause holds, and back to 1 when
 * neither does. Both causes share _isGamePaused, and ResumeGame checks them together before
 * restarting the clock.
 */
#include "shell/services/TimeScaleController.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Velmora::Internet {

void TimeScaleController::PauseClock()
{
    engine::Time::SetTimeScale(0);
    _isGamePaused = true;
}

void TimeScaleController::AddPauseRequest(const SwitchTag& tag)
{
    if (_pauseRequests.Empty() && !_isGamePaused) PauseClock();
    _pauseRequests.Add(tag);
}

void TimeScaleController::RemovePauseRequest(const SwitchTag& tag)
{
    if (_pauseRequests.Remove(tag)) ResumeGame();
}

void TimeScaleController::ResumeGame()
{
    // With one tag held and the app paused, removing the tag changes nothing here; the clock
    // restarts when the app returns.
    if (!_isGamePaused || _isScreenLocked || !_pauseRequests.Empty()) return;
    engine::Time::SetTimeScale(1);
    _isGamePaused = false;
}

void TimeScaleController::OnApplicationPause(bool paused)
{
    if (paused) {
        _isScreenLocked = true;
        if (!_isGamePaused) PauseClock();
    } else {
        // Must be cleared before ResumeGame, which returns early while it is set.
        _isScreenLocked = false;
        ResumeGame();
    }
}

} // namespace Velmora::Internet
