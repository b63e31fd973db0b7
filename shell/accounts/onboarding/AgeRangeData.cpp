#include "shell/accounts/onboarding/AgeRangeData.h"

#include <cstdio>

namespace Velmora {

std::string AgeRangeData::ToString() const
{
    if (MaxAge < 1) return std::to_string(MinAge) + "+ years";
    return std::to_string(MinAge) + "-" + std::to_string(MaxAge) + " years";
}

std::string AgeRangeData::ToBirthday() const
{
    return ToBirthday(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

std::string AgeRangeData::ToBirthday(std::chrono::sys_days today) const
{
    // A child's birthdate lies in the past: the range's oldest age is counted back from today.
    std::chrono::sys_days day = today;
    if (MaxAge > 0) day -= std::chrono::days(std::int64_t(MaxAge) * 365);
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", unsigned(date.month()), unsigned(date.day()),
                  int(date.year()));
    return text;
}

} // namespace Velmora
