#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Httx::Loggers {

// Keeps secrets out of the library's log lines: credentials in headers, passwords, tokens and
// codes in bodies, forms, query strings and fragments become the mask ("***" unless told);
// so does the part before the at sign of every e-mail address in a URL, header value or body
// ("***@example.org"). Field names are matched case-insensitively, also as one part of a
// bracketed or dotted name ("user[password]", "auth.token"), at any depth of JSON and inside
// string values that are JSON themselves.
struct LogMasker {
    static constexpr const char* Mask = "***";
    using Names = std::vector<std::string>;

    // What a caller may add: the text written in place of a secret, and field names (letter
    // case ignored) hidden besides the built-in ones.
    struct Rules {
        std::string mask = Mask;
        std::vector<std::string> fields;
    };
    static const Rules& DefaultRules();

    // Parts of header names that mark a header as secret: password, token, secret, key, auth,
    // cookie, code, e-mail.
    static const Names& SensitiveHeaderParts();
    // Authorization, Cookie, X-Auth, X-Api-Key and every name holding one of the parts above.
    static bool IsSensitiveHeader(std::string_view name, const Rules& rules = DefaultRules());
    // Field names such as "password", "token", "refreshToken", "code", "confirmationCode".
    static bool IsSensitiveField(std::string_view name, const Rules& rules = DefaultRules());

    static std::string MaskHeader(std::string_view name, std::string value, const Rules& rules = DefaultRules());
    // The values of sensitive query and fragment parameters, and a password in the address.
    static std::string MaskUrl(const std::string& url, const Rules& rules = DefaultRules());
    // The whole text of a body, masked (parsed as JSON, else as a form, else scanned for
    // multipart parts, "key": value and key=value pairs), then cut after `maxBytes` bytes with
    // "..." added.
    static std::string MaskBody(std::string_view text, int maxBytes, const Rules& rules = DefaultRules());
    // The same scan on text that may be cut already (a body excerpt): no parsing.
    static std::string MaskFragment(std::string_view text, const Rules& rules = DefaultRules());
    // Every e-mail address's local part; an address cut by the end of the text counts.
    static std::string MaskEmails(std::string_view text, const Rules& rules = DefaultRules());
};

} // namespace Httx::Loggers
