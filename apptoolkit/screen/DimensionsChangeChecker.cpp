/*
 * Thins out the layout's size callbacks before raising the event. Awake sets the starting time, so
 * changes in the first half second after it are dropped too.
 */
#include "apptoolkit/screen/DimensionsChangeChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"

namespace PelloMi {

void DimensionsChangeChecker::Awake() { _lastScreenChangeCalculationTime = float(engine::Time::TimeSinceStart()); }

void DimensionsChangeChecker::OnRectTransformDimensionsChange()
{
    const float now = float(engine::Time::TimeSinceStart());
    // After a report at 10.0, one at 10.4 is dropped and one at 10.5 passes. Dropped calls leave
    // the stored time alone, so a continuous resize still reports regularly.
    if (now - _lastScreenChangeCalculationTime < s_timeBetweenScreenChangeCalculations) return;
    // Stored before the event is raised, so a size change caused by a handler is dropped instead
    // of raising it again.
    _lastScreenChangeCalculationTime = now;
    engine::Log::Info("Window dimensions changed to " + std::to_string(engine::Screen::Width()) + "x" +
                      std::to_string(engine::Screen::Height()));
    _onDimensionsChange.Raise();
}

} // namespace PelloMi
