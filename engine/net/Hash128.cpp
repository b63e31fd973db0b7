/*
 * Converts a 128-bit hash to and from hex text and computes it from bytes, keeping High as the
 * leading half throughout.
 */
#include "engine/net/Hash128.h"

#include <openssl/evp.h>

#include <cstdio>

namespace engine {

std::string Hash128::ToString() const
{
    // 32 hex digits and the terminating zero.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(High),
                  static_cast<unsigned long long>(Low));
    return text;
}

Hash128 Hash128::Parse(std::string_view hex)
{
    if (hex.empty() || hex.size() > 32) return {};
    Hash128 h;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else return {};
        // Shifts both halves left by one digit, carrying the top digit of Low into High. "1f"
        // gives Low 1, then 0x1f.
        h.High = (h.High << 4) | (h.Low >> 60);
        h.Low = (h.Low << 4) | uint64_t(v);
    }
    return h;
}

Hash128 Hash128::Compute(std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) || length < 16) return {};
    Hash128 h;
    // The first digest byte ends up highest, so ToString prints the digest in its usual order.
    for (int i = 0; i < 8; ++i) h.High = (h.High << 8) | digest[i];
    for (int i = 8; i < 16; ++i) h.Low = (h.Low << 8) | digest[i];
    return h;
}

} // namespace engine
