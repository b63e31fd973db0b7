/*
 * Reads one header and parses it into a signed 64-bit number, with 0 as the answer to every
 * failure, so a caller can't tell a missing header from a length of 0. The sign is split off first
 * and the digits are parsed as an unsigned magnitude. Range checks come before the sign is put
 * back.
 */
#include "httx/Mappers/ContentLengthMapper.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace Httx::Mappers {

std::int64_t ContentLengthMapper::FromResult(const std::any& result)
{
    auto* headers = std::any_cast<HeaderMap>(&result);
    if (!headers) return 0;
    auto found = headers->find("Content-Length");
    if (found == headers->end()) return 0;
    std::string_view text = found->second;
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign stops here: "+-5" leaves "-5", which doesn't start with a digit.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    constexpr std::uint64_t maxPositive = std::uint64_t(INT64_MAX);
    if (!negative) return magnitude > maxPositive ? 0 : std::int64_t(magnitude);
    if (magnitude > maxPositive + 1) return 0;
    // 9223372036854775808 doesn't fit a positive int64_t, so it can't be converted and then
    // negated.
    return magnitude == maxPositive + 1 ? INT64_MIN : -std::int64_t(magnitude);
}

} // namespace Httx::Mappers
