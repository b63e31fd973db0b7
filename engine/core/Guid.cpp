/*
 * Makes random GUID text from two 64-bit random numbers whose version and variant bits are
 * overwritten.
 */
#include "engine/core/Guid.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace engine::Guid {

std::string NewV4()
{
    // One generator per thread, seeded on that thread's first call, so no lock is needed.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uint64_t a = random(), b = random();
    a = (a & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL; // version 4
    b = (b & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL; // variant 1
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32), unsigned((a >> 16) & 0xFFFF),
                  unsigned(a & 0xFFFF), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return text;
}

} // namespace engine::Guid
