#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Httx::Loggers {

// Secrets known by their shape rather than by the name they stand under: signed web tokens
// ("eyJ...", three dot-separated base64url parts, also cut after the second) and the
// credential after the word "Bearer" or "Basic" in any letter case (blanks, "+", "%20", a colon,
// an equals sign, a line break or the word "token" between). Used by LogMasker on every text it
// masks, whatever form the text has.
struct ValueShapes {
    static std::string Mask(std::string_view text, std::string_view mask);
    // The words of a field, header or path-segment name, lower case: split at every character
    // that is not a letter or digit and where a lower-case letter meets an upper-case one
    // ("parentalCode" and "X-Parental-Pin" give {"parental", "code"} and {"x", "parental", "pin"}).
    static std::vector<std::string> Words(std::string_view name);
};

} // namespace Httx::Loggers
