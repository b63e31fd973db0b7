#pragma once
#include <string>

namespace Velmora::Catalogue {

// ASCII lower case: ids and mechanics are ASCII, and the catalogue's lookups must not depend
// on the locale.
std::string ToLower(std::string text);

} // namespace Velmora::Catalogue
