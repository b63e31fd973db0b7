#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Httx::Utils {

// Text keys made from digests; safe from any thread.
struct Crypto {
    // SHA-256 of the UTF-8 bytes of `text` as 64 lower-case hexadecimal digits.
    static std::string Sha256(std::string_view text);
    // Each byte as two lower-case hexadecimal digits, in order.
    static std::string ToHex(std::span<const std::uint8_t> bytes);
    // Standard Base64 (with padding) of the bytes of `text`.
    static std::string Base64(std::string_view text);
};

} // namespace Httx::Utils
