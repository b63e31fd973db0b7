#pragma once
#include <string>

namespace GameContents::VideoScreen {

// A moment on the game clock (scaled seconds since the app started). Made from the seconds
// still to go; read back as the seconds still to go, zero or less once it has passed.
class TimeUntil {
public:
    TimeUntil() = default;
    // Now plus `seconds`.
    static TimeUntil In(float seconds);
    // The moment less now.
    float Remaining() const;
    operator float() const { return Remaining(); }
    // The remaining seconds in a float's default text form.
    std::string ToString() const;

private:
    float _time = 0;
};

} // namespace GameContents::VideoScreen
