/*
 * Turns bytes into printable text: OpenSSL does the hashing and Base64, while the hexadecimal form
 * is built here.
 */
#include "httx/Utils/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <vector>

namespace Httx::Utils {

std::string Crypto::Sha256(std::string_view text)
{
    std::uint8_t digest[SHA256_DIGEST_LENGTH];
    ::SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return ToHex(std::span<const std::uint8_t>(digest, sizeof digest));
}

std::string Crypto::ToHex(std::span<const std::uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.resize(bytes.size() * 2);
    // The high half of the byte comes first: 0xAF gives "a", then "f".
    for (size_t i = 0; i < bytes.size(); ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
    return out;
}

std::string Crypto::Base64(std::string_view text)
{
    // Four characters for every started group of three bytes, plus the terminating zero
    // EVP_EncodeBlock writes: 4 bytes need 4 * 2 + 1 = 9. The returned count, 8, leaves that zero
    // out.
    std::vector<unsigned char> out(4 * ((text.size() + 2) / 3) + 1);
    int n = ::EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), size_t(n));
}

} // namespace Httx::Utils
