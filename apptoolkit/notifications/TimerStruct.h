/*
 * Holds an interval as four separate counts and turns it into seconds on request.
 */
#pragma once
#include <chrono>

namespace KernUtils {

// An interval of days, hours, minutes and seconds.
struct TimerStruct {
    int days = 0;
    int hours = 0;
    int minutus = 0;
    int seconds = 0;

    std::chrono::seconds Duration() const
    {
        // The LL factors make the products 64-bit, so large day counts do not overflow int. {3, 0,
        // 0, 0} gives 259200 seconds.
        return std::chrono::seconds(days * 86400LL + hours * 3600LL + minutus * 60LL + seconds);
    }
    // Field by field.
    TimerStruct operator+(const TimerStruct& o) const
    {
        // Nothing is carried: 50 plus 20 minutes stays 70 minutes.
        return {days + o.days, hours + o.hours, minutus + o.minutus, seconds + o.seconds};
    }
    // Compares the fields, not the length: 60 minutes and 1 hour differ here although Duration()
    // is equal.
    bool operator==(const TimerStruct&) const = default;

    template <class V> void Fields(V& v) { v("days", days)("hours", hours)("minutus", minutus)("seconds", seconds); }
};

} // namespace KernUtils
