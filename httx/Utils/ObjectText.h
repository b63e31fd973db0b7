#pragma once
#include <any>
#include <string>

namespace Httx::Utils {

// The text form of a header or option value: text as it is, booleans as "True"/"False",
// numbers in decimal, anything else as its type's name.
std::string ObjectText(const std::any& value);
// True for the values a JSON log writes as themselves (text, numbers, booleans).
bool IsPlainValue(const std::any& value);

} // namespace Httx::Utils
