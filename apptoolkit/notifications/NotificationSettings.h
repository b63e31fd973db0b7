#pragma once

// A standalone interval record (days, hours, minutes, seconds).
struct NotificationSettings {
    int days = 0;
    int hours = 0;
    int minuts = 0;
    int seconds = 0;

    NotificationSettings(int days_, int hours_, int minuts_, int seconds_)
        : days(days_), hours(hours_), minuts(minuts_), seconds(seconds_)
    {
    }
};
