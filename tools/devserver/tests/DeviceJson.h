#pragma once
// The device a client signs in with, as the app sends it: for the tests and the benchmarks.
#include "tools/devserver/Json.h"

#include <string>

namespace velmora::devserver::test {

inline Json DeviceJson(const std::string& uuid)
{
    return {{"uuid", uuid}, {"platform", "android"}, {"name", "Tablet " + uuid}, {"appVersion", "1.0.0"},
        {"appBuildNumber", "1.0.0"}, {"pushToken", ""}};
}

} // namespace velmora::devserver::test
