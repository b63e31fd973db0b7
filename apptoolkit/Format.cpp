#include "apptoolkit/Format.h"

#include <charconv>

namespace PelloMi {

std::string FormatFloat(float value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

} // namespace PelloMi
