/*
 * Reads the system clock and measures distances from it in milliseconds.
 */
#include "httx/Utils/Time.h"

#include <chrono>
#include <cstdlib>

namespace Httx::Utils {

std::int64_t Time::UnixTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Time::Since(std::int64_t t)
{
    std::int64_t d = UnixTime() - t;
    // The sign is dropped: 1000 now against 1500 gives 500.
    return d < 0 ? -d : d;
}

} // namespace Httx::Utils
