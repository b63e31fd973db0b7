#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Httx::Loggers {

// Keeps secrets out of the library's log lines: credentials in headers, passwords, tokens and
// codes in bodies and query strings become "***"; so does the part before the at sign of every
// e-mail address in a URL, header value or body ("***@example.org").
struct LogMasker {
    static constexpr const char* Mask = "***";

    // What a caller may add: the text written in place of a secret, and field names (letter
    // case ignored) hidden besides the built-in ones.
    struct Rules {
        std::string mask = Mask;
        std::vector<std::string> fields;
    };
    static const Rules& DefaultRules();

    // Authorization, Proxy-Authorization, Cookie, Set-Cookie and names that speak of tokens,
    // secrets or keys.
    static bool IsSensitiveHeader(std::string_view name);
    // Field names such as "password", "token", "refreshToken", "code", "confirmationCode".
    static bool IsSensitiveField(std::string_view name, const Rules& rules = DefaultRules());

    static std::string MaskHeader(std::string_view name, std::string value, const Rules& rules = DefaultRules());
    // The values of sensitive query parameters.
    static std::string MaskUrl(const std::string& url, const Rules& rules = DefaultRules());
    // The whole text of a body, masked (parsed as JSON, else as a form, else scanned for
    // "key": value and key=value pairs), then cut after `maxBytes` bytes with "..." added.
    static std::string MaskBody(std::string_view text, int maxBytes, const Rules& rules = DefaultRules());
    // The same scan on text that may be cut already (a body excerpt): no parsing.
    static std::string MaskFragment(std::string_view text, const Rules& rules = DefaultRules());
    // Every e-mail address's local part; an address cut by the end of the text counts.
    static std::string MaskEmails(std::string_view text, const Rules& rules = DefaultRules());
};

} // namespace Httx::Loggers
