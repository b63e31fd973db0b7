/*
 * Keeps an absolute moment on the game clock and subtracts the current clock at every read, so
 * nothing has to count it down frame by frame.
 */
#include "GameContents/kits/video_screen/TimeUntil.h"

#include "engine/core/Time.h"

#include <sstream>

namespace GameContents::VideoScreen {

TimeUntil TimeUntil::In(float seconds)
{
    TimeUntil t;
    t._time = float(engine::Time::TimeSinceStart()) + seconds;
    return t;
}

float TimeUntil::Remaining() const { return _time - float(engine::Time::TimeSinceStart()); }

std::string TimeUntil::ToString() const
{
    std::ostringstream text;
    text << Remaining();
    return text.str();
}

} // namespace GameContents::VideoScreen
