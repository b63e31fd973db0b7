#pragma once
#include <string>
#include <string_view>

namespace Httx::Loggers {

// Keeps secrets out of the library's log lines: credentials in headers, passwords, tokens and
// codes in bodies and query strings become "***"; so does the part before the at sign of every
// e-mail address in a URL, header value or body ("***@example.org").
struct LogMasker {
    static constexpr const char* Mask = "***";

    // Authorization, Proxy-Authorization, Cookie, Set-Cookie and names that speak of tokens,
    // secrets or keys.
    static bool IsSensitiveHeader(std::string_view name);
    // Field names such as "password", "token", "refreshToken", "code", "confirmationCode".
    static bool IsSensitiveField(std::string_view name);

    static std::string MaskHeader(std::string_view name, std::string value);
    // The values of sensitive query parameters.
    static std::string MaskUrl(const std::string& url);
    // The whole text of a body, masked (parsed as JSON, else as a form, else scanned for
    // "key": value and key=value pairs), then cut after `maxBytes` bytes with "..." added.
    static std::string MaskBody(std::string_view text, int maxBytes);
    // The same scan on text that may be cut already (a body excerpt): no parsing.
    static std::string MaskFragment(std::string_view text);
    // Every e-mail address's local part; an address cut by the end of the text counts.
    static std::string MaskEmails(std::string_view text);
};

} // namespace Httx::Loggers
