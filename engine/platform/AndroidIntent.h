#pragma once
#include "engine/platform/JavaValue.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// What an "android.content.Intent" carries; the bridge keeps one behind every intent object
// and records a copy of each intent an activity is started with.
struct AndroidIntent {
    static constexpr std::int32_t FlagActivityNewTask = 0x10000000;

    std::string action;
    std::string data; // the URI as text
    std::vector<std::string> categories;
    std::int32_t flags = 0;
    std::map<std::string, JavaValue> extras;
    std::string package;

    bool HasCategory(const std::string& category) const;
    // The extra as text ("" when absent or not a string).
    std::string StringExtra(const std::string& key) const;
};

} // namespace engine
