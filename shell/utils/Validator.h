#pragma once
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
};

class UtilsDate {
public:
    // `timestamp` in milliseconds since 1970-01-01 UTC, formatted with yyyy, MM, dd, HH, mm, ss.
    static std::string UnixToDate(int64_t timestamp, const std::string& convertFormat);
};

} // namespace Velmora
