#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Velmora {

class Validator {
public:
    // A whole address: local part, "@", dot-separated domain labels; letters of either case.
    static bool IsValidEmailAddress(const std::string& emailAddress);
};

class StringExtensions {
public:
    // Throws std::invalid_argument for an empty input.
    static std::string FirstCharToUpper(const std::string& input);
    // The length in 16-bit text units (a code point above U+FFFF counts twice), as the server
    // and the password rules count.
    static std::size_t Utf16Length(const std::string& text);
};

class UtilsDate {
public:
    // `timestamp` in milliseconds since 1970-01-01 UTC, formatted with yyyy, MM, dd, HH, mm, ss.
    static std::string UnixToDate(int64_t timestamp, const std::string& convertFormat);
};

} // namespace Velmora
