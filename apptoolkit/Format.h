#pragma once
#include <string>

namespace PelloMi {

// A float as the shortest text that reads back the same ("1", "0.5", "0.1"), the form the
// toolkit's log lines show.
std::string FormatFloat(float value);

} // namespace PelloMi
