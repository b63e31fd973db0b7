#pragma once
#include <string>

namespace engine {

// A calendar day, as date pickers hand it over. Months and days count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    // True for a day that exists in the proleptic Gregorian calendar (no 30 February).
    bool IsValid() const;
    // "yyyy-MM-dd".
    std::string ToIsoString() const;
    // Today in the device's local time zone.
    static Date Today();

    bool operator==(const Date&) const = default;
};

} // namespace engine
