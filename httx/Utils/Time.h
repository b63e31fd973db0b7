#pragma once
#include <cstdint>

namespace Httx::Utils {

// Wall-clock time in milliseconds (the memory cache stamps its items with it).
struct Time {
    // Milliseconds since 1970-01-01T00:00:00 UTC, fraction dropped.
    static std::int64_t UnixTime();
    // |UnixTime() - t|.
    static std::int64_t Since(std::int64_t t);
};

} // namespace Httx::Utils
