#pragma once
// Password hashes, sign-in tokens, mailed codes and ids, all from OpenSSL's random source.
#include <string>

namespace velmora::devserver {

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>": a fresh salt per call.
std::string HashPassword(const std::string& password, int iterations);
// Constant-time comparison against a stored hash; false for a malformed record.
bool VerifyPassword(const std::string& password, const std::string& stored);

// 32 random bytes as 64 hex characters.
std::string NewToken();
// SHA-256 of the text as hex: how tokens and codes are kept at rest.
std::string Sha256Hex(const std::string& text);
// Six decimal digits, evenly drawn.
std::string NewCode();
// A random (version 4) uuid in lower case.
std::string NewUuid();

} // namespace velmora::devserver
