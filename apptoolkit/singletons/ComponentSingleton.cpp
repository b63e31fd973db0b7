/*
 * Reduces a type's compiler name to its unqualified form, using the raw name when demangling
 * fails.
 */
#include "apptoolkit/singletons/ComponentSingleton.h"

namespace PelloMi {

std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : type.name();
    std::free(readable);
    auto template_start = name.find('<');
    // Searching backwards from the first '<' ignores scopes inside template arguments:
    // a::Box<b::C> becomes Box<b::C>.
    auto scope = name.rfind("::", template_start);
    if (scope != std::string::npos) name = name.substr(scope + 2);
    return name;
}

} // namespace PelloMi
