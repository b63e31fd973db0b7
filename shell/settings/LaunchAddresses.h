#pragma once
#include <string>

// Server addresses given at launch (the command line) in place of the settings' own, for the
// production and the alternative servers alike. Held by the current engine; empty keeps the
// settings' own.
struct LaunchAddresses {
    std::string cdnUrl; // the content base
    std::string apiUrl; // the REST base: scheme and host

    static LaunchAddresses& Current();
};
