#pragma once
// Accounts a tester signs in with, read from a JSON file:
// {"accounts": [{"email", "password", "settings"?, "profiles": [...], "devices": [...]}]}.
#include "tools/devserver/Api.h"

namespace velmora::devserver {

// Adds each account whose e-mail the store does not hold yet; throws with the file and the
// member at fault when the file does not fit.
void ApplySeed(Store& store, const std::string& path, const ApiSettings& settings, int64_t nowMs);

} // namespace velmora::devserver
