#include "shell/utils/Validator.h"

#include <cctype>
#include <ctime>
#include <regex>
#include <stdexcept>

namespace Velmora {

bool Validator::IsValidEmailAddress(const std::string& emailAddress)
{
    // Anchored, with literal dots, and case-insensitive: the address must be the whole input.
    static const std::regex pattern(
        R"(^[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?$)",
        std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(emailAddress, pattern);
}

std::string StringExtensions::FirstCharToUpper(const std::string& input)
{
    if (input.empty()) throw std::invalid_argument("input cannot be empty (Parameter 'input')");
    std::string out = input;
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string UtilsDate::UnixToDate(int64_t timestamp, const std::string& convertFormat)
{
    std::time_t seconds = std::time_t(timestamp / 1000);
    if (timestamp % 1000 < 0) --seconds;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string out;
    for (size_t i = 0; i < convertFormat.size();) {
        auto starts = [&](const char* token) { return convertFormat.compare(i, std::char_traits<char>::length(token), token) == 0; };
        if (starts("yyyy")) { out += std::to_string(utc.tm_year + 1900); i += 4; }
        else if (starts("MM")) { out += two(utc.tm_mon + 1); i += 2; }
        else if (starts("dd")) { out += two(utc.tm_mday); i += 2; }
        else if (starts("HH")) { out += two(utc.tm_hour); i += 2; }
        else if (starts("mm")) { out += two(utc.tm_min); i += 2; }
        else if (starts("ss")) { out += two(utc.tm_sec); i += 2; }
        else out += convertFormat[i++];
    }
    return out;
}

} // namespace Velmora
