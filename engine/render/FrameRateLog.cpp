/*
 * Turns the start and end times of frames into a line of averages about once a second. An end
 * counts only after a start, and the first one merely opens the measuring window.
 */
#include "engine/render/FrameRateLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

bool FrameRateLog::Wanted()
{
    const char* v = std::getenv("VELMORA_FPS");
    return v && std::strcmp(v, "1") == 0;
}

std::string FrameRateLog::FrameEnded(Clock::time_point at)
{
    if (!_inFrame || at < _started) return {};
    _inFrame = false;
    if (!_counting) {
        // The first frame opens the first second.
        _counting = true;
        _since = at;
        return {};
    }
    double work = std::chrono::duration<double>(at - _started).count();
    ++_frames;
    _work += work;
    _longest = std::max(_longest, work);
    // The rate uses the real elapsed time, which may exceed a second: 30 frames in 1.5 s give 20.0
    // fps.
    double elapsed = std::chrono::duration<double>(at - _since).count();
    if (elapsed < 1.0) return {};
    char line[128];
    std::snprintf(line, sizeof line, "Frame rate: %.1f fps, frame time %.1f ms (longest %.1f ms)",
                  double(_frames) / elapsed, _work / _frames * 1000, _longest * 1000);
    _since = at;
    _frames = 0;
    _work = _longest = 0;
    return line;
}

} // namespace engine
