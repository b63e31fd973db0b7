#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit content hash, the key under which the bundle cache keeps one version of a bundle.
// The text form is 32 lower-case hex digits; an all-zero hash is not valid.
struct Hash128 {
    uint64_t High = 0;
    uint64_t Low = 0;

    constexpr Hash128() = default;
    constexpr Hash128(uint64_t high, uint64_t low) : High(high), Low(low) {}
    constexpr Hash128(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
        : High((uint64_t(a) << 32) | b), Low((uint64_t(c) << 32) | d) {}

    constexpr bool IsValid() const { return High != 0 || Low != 0; }
    std::string ToString() const;
    // Up to 32 hex digits (shorter texts are zero-padded on the left); an invalid text gives
    // the zero hash.
    static Hash128 Parse(std::string_view hex);
    // MD5 of the bytes.
    static Hash128 Compute(std::string_view data);
    // The hash a plain version number stands for in the bundle cache.
    static constexpr Hash128 FromVersion(uint32_t version) { return Hash128(0, 0, 0, version); }

    friend constexpr bool operator==(const Hash128&, const Hash128&) = default;
    friend constexpr auto operator<=>(const Hash128&, const Hash128&) = default;
};

} // namespace engine
