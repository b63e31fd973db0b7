/*
 * Builds the text forms in which credentials are kept or handed out, on top of OpenSSL's
 * primitives. HashPassword writes a record that carries its own iteration count and salt, and
 * VerifyPassword derives the key again from those, so records made with different counts can stand
 * side by side. Salts, tokens, codes and ids draw on RandomBytes, which throws when the random
 * source fails, so none is built from unfilled bytes. No state is kept between calls.
 */
#include "tools/devserver/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace velmora::devserver {
namespace {

std::vector<unsigned char> RandomBytes(size_t count)
{
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("random source failed");
    return bytes;
}

std::string Hex(const unsigned char* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Reads lower-case digits only, the form Hex writes; "AB" is refused. On false, `out` may already
// hold the bytes before the bad digit, so callers must not use it then. An empty text gives true
// and no bytes.
bool FromHex(const std::string& hex, std::vector<unsigned char>& out)
{
    if (hex.size() % 2 != 0) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

std::vector<unsigned char> Pbkdf2(const std::string& password, const std::vector<unsigned char>& salt, int iterations)
{
    std::vector<unsigned char> key(32);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
            iterations, EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return key;
}

} // namespace

std::string HashPassword(const std::string& password, int iterations)
{
    std::vector<unsigned char> salt = RandomBytes(16);
    std::vector<unsigned char> key = Pbkdf2(password, salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(key.data(), key.size());
}

bool VerifyPassword(const std::string& password, const std::string& stored)
{
    const std::string prefix = "pbkdf2-sha256$";
    if (stored.rfind(prefix, 0) != 0) return false;
    size_t a = prefix.size();
    size_t b = stored.find('$', a);
    if (b == std::string::npos) return false;
    size_t c = stored.find('$', b + 1);
    if (c == std::string::npos) return false;
    int iterations = 0;
    try {
        iterations = std::stoi(stored.substr(a, b - a));
    } catch (const std::exception&) {
        return false;
    }
    std::vector<unsigned char> salt, expected;
    // The iteration count and both hex fields are checked before any hashing. The length check
    // also keeps the comparison below within bounds: it reads key.size(), that is 32, bytes from
    // `expected`.
    if (iterations <= 0 || !FromHex(stored.substr(b + 1, c - b - 1), salt) || !FromHex(stored.substr(c + 1), expected) ||
        expected.size() != 32)
        return false;
    std::vector<unsigned char> key = Pbkdf2(password, salt, iterations);
    return CRYPTO_memcmp(key.data(), expected.data(), key.size()) == 0;
}

std::string NewToken()
{
    std::vector<unsigned char> bytes = RandomBytes(32);
    return Hex(bytes.data(), bytes.size());
}

std::string Sha256Hex(const std::string& text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof digest);
}

std::string NewCode()
{
    // Rejection sampling keeps every code equally likely.
    for (;;) {
        std::vector<unsigned char> bytes = RandomBytes(4);
        uint32_t value = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
        const uint32_t limit = 4294000000u; // a multiple of 1,000,000
        // Of the 4,294,967,296 possible values the top 967,296 are drawn again; kept, they would
        // make the codes 000000 to 967295 slightly more likely than the rest.
        if (value >= limit) continue;
        std::string code = std::to_string(value % 1000000);
        // Leading zeros are put back: a value of 7000042 leaves 42, which becomes "000042".
        return std::string(6 - code.size(), '0') + code;
    }
}

std::string NewUuid()
{
    std::vector<unsigned char> b = RandomBytes(16);
    // The fixed bits of a version 4 uuid: the high half of byte 6 becomes 4 (0xab turns into
    // 0x4b), and the top two bits of byte 8 become 10 (0xff turns into 0xbf).
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    std::string hex = Hex(b.data(), b.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" + hex.substr(20);
}

} // namespace velmora::devserver
