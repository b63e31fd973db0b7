/*
 * Checks, formats and creates calendar days with std::chrono and the C time functions.
 */
#include "engine/platform/Date.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

bool Date::IsValid() const
{
    // The chrono day and month types hold only small unsigned values, so out-of-range numbers must
    // be refused before the conversion.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                          std::chrono::day(unsigned(day))};
    return ymd.ok();
}

std::string Date::ToIsoString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

Date Date::Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace engine
