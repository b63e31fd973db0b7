#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace Velmora {

// The onboarding's age choice. A `MaxAge` of 0 or less is a range without upper bound. Two
// ranges are the same choice when their ages match, whatever their descriptions say.
struct AgeRangeData {
    std::int32_t MinAge = 0;
    std::int32_t MaxAge = 0;
    std::string Description;

    // "3-4 years", or "6+ years" without an upper bound.
    std::string ToString() const;
    bool Equals(const AgeRangeData& other) const { return MinAge == other.MinAge && MaxAge == other.MaxAge; }
    bool operator==(const AgeRangeData& other) const { return Equals(other); }

    // The birthdate a profile gets for this range, "MM/dd/yyyy": today (UTC) for the empty range
    // and ranges without upper bound, otherwise `MaxAge` years of 365 days before today.
    std::string ToBirthday() const;
    std::string ToBirthday(std::chrono::sys_days today) const;

    template <class V>
    void Fields(V& v)
    {
        v("MinAge", MinAge)("MaxAge", MaxAge)("Description", Description);
    }
};

} // namespace Velmora
