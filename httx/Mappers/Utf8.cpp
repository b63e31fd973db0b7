/*
 * Decodes bytes in one pass, copying well-formed sequences and putting one U+FFFD in place of each
 * ill-formed part. The lead byte sets how many continuation bytes must follow and narrows the
 * range of the first of them. That range rules out overlong forms, surrogates and values above
 * U+10FFFF.
 */
#include "httx/Mappers/Utf8.h"

#include <cstdint>

namespace Httx::Mappers {

std::string DecodeUtf8(std::string_view in)
{
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(in.size());
    const auto* s = reinterpret_cast<const std::uint8_t*>(in.data());
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        std::uint8_t c = s[i];
        if (c < 0x80) {
            out.push_back(char(c));
            ++i;
            continue;
        }
        int need = 0;
        std::uint8_t lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) need = 1;
        else if (c == 0xE0) need = 2, lo = 0xA0;
        else if (c >= 0xE1 && c <= 0xEC) need = 2;
        else if (c == 0xED) need = 2, hi = 0x9F;
        else if (c >= 0xEE && c <= 0xEF) need = 2;
        else if (c == 0xF0) need = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) need = 3;
        else if (c == 0xF4) need = 3, hi = 0x8F;
        // A stray continuation byte, C0, C1 or anything from F5 up can't start a sequence.
        if (need == 0) {
            out += replacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            std::uint8_t min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
            if (j >= n || s[j] < min || s[j] > max) {
                ok = false;
                break;
            }
        }
        if (ok) out.append(in.substr(i, size_t(need) + 1));
        else out += replacement; // the valid prefix [i, j) is one maximal subpart
        // The byte that broke the sequence is read again as a possible start: E2 82 41 gives one
        // U+FFFD, then "A".
        i = j;
    }
    return out;
}

} // namespace Httx::Mappers
